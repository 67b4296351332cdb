#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// The messages of a translation source (.ts): each one's context, source text and
// translation, with lupdate's <byte value="xd"/> read as a carriage return.
struct TranslatedMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", ... or empty for a finished one
};

// An element's text, with lupdate's <byte value="xd"/> for a carriage return.
inline QString tsElementText(QXmlStreamReader &reader)
{
    const QString element = reader.name().toString();
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == element)
            break;
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == u"byte")
            text += QChar(
                reader.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
    }
    return text;
}

// The messages in the file's order; `error` says why the file could not be read whole.
inline QList<TranslatedMessage> translatedMessages(const QString &path, QString *error = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    QXmlStreamReader reader(&file);
    QList<TranslatedMessage> messages;
    QString context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"name") {
            context = reader.readElementText();
        } else if (reader.name() == u"source") {
            messages.append({ context, tsElementText(reader), {}, {} });
        } else if (reader.name() == u"translation" && !messages.isEmpty()) {
            messages.last().type = reader.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = tsElementText(reader);
        }
    }
    if (reader.hasError() && error)
        *error = QStringLiteral("%1: %2").arg(path, reader.errorString());
    return messages;
}
