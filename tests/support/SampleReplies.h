#pragma once

#include <QByteArray>

namespace ve715::samples {

// The tracker's answer to "@DISP" for the factory values, as it arrives on the line.
inline const QByteArray DisplayAnswer = QByteArrayLiteral("00 VE715 V1.3\r\n"
                                                          "01 NOCALL9\r\n"
                                                          "02 4\r\n"
                                                          "03 1\r\n"
                                                          "04 1\r\n"
                                                          "05 2\r\n"
                                                          "06 >/\r\n"
                                                          "07 1\r\n"
                                                          "08 0015\r\n"
                                                          "09 VE715\r\n"
                                                          "10 144.640MHz\r\n"
                                                          "12 0\r\n"
                                                          "13 1\r\n"
                                                          "14 0PP\r\n"
                                                          "15 0!3035.00N/11417.00ErPHG1010\r\n"
                                                          "16 144.6400\r\n"
                                                          "17 1\r\n");

} // namespace ve715::samples
