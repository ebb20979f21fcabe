// SPDX-License-Identifier: MIT
#pragma once

#include "app/LinkConfiguration.h"

#include <QString>

namespace velmora {

// The promotion material of the second notebook page: products of the maker's own, their
// texts and their addresses. The texts are the HTML-like markup of the page's labels.

/// A sister product's name as its trial entry shows it, without the accelerator mark.
inline QString SisterProductName(int sister) {
    const QString caption = TrialProductCaptions().at(sister);
    QString name;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size()) {
            ++at; // "&&" stands for one "&"; "&x" marks x
        }
        name += caption[at];
    }
    return name;
}

inline QString PromotedProductName() {
    return SisterProductName(PromotedSister);
}

inline QString SecondProductName() {
    return SisterProductName(SecondSister);
}

/// The tab caption: a one-line advertisement.
inline QString PromotionTabCaption() {
    return QStringLiteral(" Plan every dollar with %1 - try it free ").arg(PromotedProductName());
}

/// The picture's hint; also its tooltip.
inline QString PromotionScreenShotHint() {
    return QStringLiteral("Click to learn more about %1 online ...").arg(PromotedProductName());
}

inline QString PromotionHeadingHint() {
    return QStringLiteral("Click to visit our web site and learn more ...");
}

/// The heading; its link carries a referral code of its own.
inline QString PromotionHeadingText(const QString& promotedSite) {
    return QStringLiteral("<P><FONT size=\"2\"><B><A href=\"%1index.php?ref=QELV45\">%2</A></B>"
                          "<BR></FONT></P>")
        .arg(promotedSite, PromotedProductName().toHtmlEscaped());
}

/// Three short paragraphs, each with one link to the product's site; the first two give
/// its price.
inline QString PromotionBodyText(const QString& promotedSite) {
    const QString link = QStringLiteral("<A href=\"%1index.php?ref=KFWW168\">%2</A>")
                             .arg(promotedSite, PromotedProductName().toHtmlEscaped());
    return QStringLiteral(
               "<P><FONT size=\"2\">Know where every dollar goes. %1 sorts your spending "
               "into the categories you choose and shows each month against your plan, "
               "all for $29.95.</FONT></P>"
               "<P><FONT size=\"2\">Pay down debt sooner: %1 finds money for extra "
               "payments in your own budget. Try it free for 30 days, then keep it for "
               "$29.95.</FONT></P>"
               "<P><FONT size=\"2\">Download the trial version of %1 today; no "
               "registration needed.</FONT></P>")
        .arg(link);
}

/// One paragraph on a second product of the maker, with its price and two links to its
/// page on the resource site.
inline QString PromotionFooterText(const QString& secondProductPage) {
    const QString link = QStringLiteral("<A href=\"%1?ref=KFWW168\">%2</A>")
                             .arg(secondProductPage, SecondProductName().toHtmlEscaped());
    return QStringLiteral(
               "<P><FONT size=\"2\">Thinking about a new loan? %1 lights up the true cost of "
               "any loan before you sign: payments, interest and payoff date side by side, "
               "for $19.95. Compare up to five offers at once and print the plan that wins. "
               "Learn more about %1 online.</FONT></P>")
        .arg(link);
}

} // namespace velmora
