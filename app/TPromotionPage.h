// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace velmora {

class TPlatformServices;

/// The second notebook page: a promotion of another product of the maker, with three
/// texts whose links open by themselves and a screenshot that opens the product's site.
/// Its controls are made when the page is first shown, so a start costs nothing for it.
class TPromotionPage : public QWidget {
    Q_OBJECT

public:
    explicit TPromotionPage(TPlatformServices& services, QWidget* parent = nullptr);

    /// Makes the controls now if the page has not been shown yet.
    void ensureBuilt();

    void imgScreenShotMouseMove(QObject* sender);

Q_SIGNALS:
    /// A click on the screenshot.
    void screenShotClicked(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    TPlatformServices& m_services;
    bool m_built = false;
};

} // namespace velmora
