#pragma once

#include <QColor>

#include <functional>

// How far two colours stand apart for a reader: the contrast ratio of their relative
// luminances, as accessibility guidelines measure it (1 for equal colours, 21 for black on
// white).
namespace ve715::look {

double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);

// The colour `share` of the way from `from` to `to` (0 gives `from`, 1 gives `to`).
QColor mix(const QColor &from, const QColor &to, double share);

// The first colour on the way from `from` to `to` that is `good`, or `to` when none is.
QColor firstOnTheWay(
    const QColor &from, const QColor &to, const std::function<bool(const QColor &)> &good);

// `colour` itself when it stands out from `background` by `ratio`; otherwise the first
// colour on the way from it to `towards` that does, or `towards` when none does.
QColor readableOn(
    const QColor &colour, const QColor &background, double ratio, const QColor &towards);

} // namespace ve715::look
