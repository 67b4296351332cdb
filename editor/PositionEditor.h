#pragma once

#include "aprs/PositionReport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ve715 {

// Edit > Virtual GPS Position…: the Virtual GPS text from a latitude and a longitude (decimal
// degrees or degrees and minutes, and the hemisphere), a symbol (through the picker) and PHG
// from watts, feet, dB and a direction. It opens on the present text decoded, or says why that
// does not decode, and shows the text it makes as it goes, with its length against the box's.
class PositionEditor : public QDialog {
    Q_OBJECT

public:
    // The present text; the symbol to start from when it does not decode.
    PositionEditor(const QString &present, aprs::Symbol fallbackSymbol, QWidget *parent);

    // The text the values make; empty while they make none (a latitude beyond 90 degrees).
    QString text() const;

private:
    void load(const aprs::PositionReport &report);
    void chooseSymbol();
    void showSymbol();
    void update();
    std::optional<aprs::PositionReport> report() const;

    aprs::PositionReport m_kept; // the data type and the ambiguity of the present text
    aprs::Symbol m_symbol;
    QLabel *m_note;
    QLineEdit *m_latitude;
    QComboBox *m_northSouth;
    QLineEdit *m_longitude;
    QComboBox *m_eastWest;
    QPushButton *m_symbolButton;
    QCheckBox *m_sendPhg;
    QDoubleSpinBox *m_watts;
    QDoubleSpinBox *m_feet;
    QDoubleSpinBox *m_decibels;
    QComboBox *m_direction;
    QLabel *m_phgGives;
    QLineEdit *m_comment;
    QLineEdit *m_result;
    QLabel *m_length;
    QPushButton *m_ok;
};

} // namespace ve715
