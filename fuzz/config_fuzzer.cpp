// Feeds arbitrary bytes to the configuration file loader, as a file that a user opens or a
// script hands the command line. Besides crashes and sanitizer reports it stops on a broken
// promise of the loader:
// - a refusal gives no configuration and a message that names the file;
// - a loaded configuration, saved again, loads as the same fields, and saving that gives
//   the same bytes;
// - applied onto a form that holds other values and enabled states, it leaves none of them.

#include "Promise.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"

#include <cstddef>
#include <cstdint>

using namespace ve715;

namespace {

const QString FileName = QStringLiteral("fuzz.ve715");

bool sameEnabledStates(const FieldValues &a, const FieldValues &b)
{
    for (const FieldInfo &info : fieldTable()) {
        if (a.isEnabled(info.field) != b.isEnabled(info.field))
            return false;
    }
    return true;
}

// A form that differs from most files in values and enabled states.
FieldRecord otherForm()
{
    FieldRecord form;
    loadFactoryValues(form);
    form.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    form.setCheckValue(Field::DigiEnable, CheckValue::Grey);
    form.setEnabled(Field::DigiEnable, false);
    form.setEnabled(Field::Callsign, false);
    form.setText(Field::TransMode, QStringLiteral("Smart"));
    form.setOutputMode(OutputMode::UiOut);
    form.setVersionText(QStringLiteral("VE715 V1.3"));
    return form;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ConfigLoad load = parseConfig(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), FileName);
    if (!load.config) {
        require(load.error.startsWith(QStringLiteral("Cannot open fuzz.ve715 : "))
                && load.error.endsWith(QStringLiteral(" .")),
            "a refusal names the file");
        return 0;
    }
    const LoadedConfig &config = *load.config;
    require(load.error.isEmpty(), "a loaded file has no error");

    const QByteArray saved = configBytes(config.fields, config.trackerVersion);
    const ConfigLoad again = parseConfig(saved, FileName);
    require(again.config.has_value(), "a saved configuration loads");
    require(differingFields(again.config->fields, config.fields).isEmpty()
            && again.config->trackerVersion == config.trackerVersion,
        "a saved configuration loads as the same fields");
    require(again.config->missing.isEmpty() && again.config->unknown.isEmpty(),
        "a saved configuration holds exactly the fields");
    require(configBytes(again.config->fields, again.config->trackerVersion) == saved,
        "saving a reloaded configuration gives the same bytes");

    static const FieldRecord other = otherForm();
    FieldRecord form = other;
    applyConfig(config, form);
    require(differingFields(form, config.fields).isEmpty(), "apply sets every field");
    require(sameEnabledStates(form, config.fields), "apply leaves no old enabled state");
    require(form.versionText() == other.versionText(), "apply leaves the version text");
    return 0;
}
