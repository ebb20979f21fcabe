// SPDX-License-Identifier: MIT
// The yardstick for the start-up benchmark: a plain Qt Widgets window with the widgets the
// main window has at its first frame, of the same kinds and as many (a menu bar with its
// menus and a popup menu, four tool buttons with icons and a hidden link label on a framed
// panel, a notebook of two pages, a framed panel with ten rows of three line edits, seven
// labels, a status bar that paints its two panels) and nothing of the program's own behind
// them. The second page stays empty: the main window makes its promotion page's controls
// only when that page is first shown, so at the first frame it is an empty page there too.
#include "BareWindow.h"

#include "TBareStatusBar.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <string_view>

namespace velmora {

namespace {

constexpr int ClientWidth = 658;
constexpr int ClientHeight = 414;
constexpr int TopPanelHeight = 32;
constexpr int StatusBarHeight = 19;
constexpr int RowCount = 10;
constexpr int FieldHeight = 21;

struct TColumn {
    int Left;
    int Width;
    const char* Text;
};

constexpr std::array<TColumn, 3> Columns = {
    {{11, 243, ""}, {272, 89, "$0.00"}, {380, 67, "0.0000"}}};

struct TLabel {
    QRect Geometry;
    const char* Text = nullptr;
};

constexpr std::array<TLabel, 3> PanelLabels = {{
    {{12, 20, 91, 13}, "Description of Debt"},
    {{295, 20, 39, 13}, "Balance"},
    {{373, 5, 80, 30}, "Annual Interest Rate"},
}};

constexpr std::array<TLabel, 4> PageLabels = {{
    {{541, 13, 78, 26}, "Average Interest Rate"},
    {{541, 45, 78, 16}, "0.000%"},
    {{547, 85, 66, 13}, "Total Balance"},
    {{541, 105, 78, 16}, "$0.00"},
}};

int RowTop(int row) {
    return 37 + 23 * row + (row >= 6 ? 1 : 0);
}

void AddLabel(QWidget* parent, const TLabel& design) {
    auto* label = new QLabel(QString::fromLatin1(design.Text), parent);
    label->setGeometry(design.Geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

QWidget* BuildEntryPage() {
    auto* page = new QWidget();
    auto* panel = new QFrame(page);
    panel->setGeometry(7, 7, 491, 322);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (const TLabel& design : PanelLabels) {
        AddLabel(panel, design);
    }
    for (int row = 0; row < RowCount; ++row) {
        for (const TColumn& column : Columns) {
            auto* field = new QLineEdit(QString::fromLatin1(column.Text), panel);
            field->setGeometry(column.Left, RowTop(row), column.Width, FieldHeight);
        }
    }
    for (const TLabel& design : PageLabels) {
        AddLabel(page, design);
    }
    return page;
}

/// Adds entries to `menu` after a pattern: 'e' an entry, 'h' a hidden entry, '-' a
/// separator, '_' a hidden separator.
void AddEntries(QMenu* menu, std::string_view pattern) {
    for (const char kind : pattern) {
        QAction* action =
            kind == '-' || kind == '_'
                ? menu->addSeparator()
                : menu->addAction(QStringLiteral("&Entry %1").arg(menu->actions().size()));
        action->setVisible(kind == 'e' || kind == '-');
    }
}

// The menus as the main window has them: File, Online Resources with its e-mail and trial
// submenus, Help, and the popup menu, entry for entry.
void BuildMenus(QMainWindow& window) {
    auto* bar = new QMenuBar(&window);
    AddEntries(bar->addMenu(QStringLiteral("&File")), "e_hh-e");
    QMenu* online = bar->addMenu(QStringLiteral("&Online Resources"));
    AddEntries(online, "e-eeeee-");
    AddEntries(online->addMenu(QStringLiteral("Contact by &Email")), "ee");
    AddEntries(online, "-");
    AddEntries(online->addMenu(QStringLiteral("&Trial Versions")), "eeeeeee");
    AddEntries(online, "-e");
    AddEntries(bar->addMenu(QStringLiteral("&Help")), "e-ee");
    window.setMenuBar(bar);
    AddEntries(new QMenu(&window), "e_hh-e-e");
}

// Plain coloured squares: a yardstick whose icons cost no more than the program's glyphs.
void BuildToolButtons(QWidget* panel) {
    constexpr std::array<Qt::GlobalColor, 4> Colours = {Qt::darkYellow, Qt::darkGreen, Qt::blue,
                                                        Qt::darkCyan};
    for (std::size_t index = 0; index < Colours.size(); ++index) {
        QPixmap glyph(16, 16);
        glyph.fill(Colours[index]);
        auto* button = new QToolButton(panel);
        button->setGeometry(3 + 26 * static_cast<int>(index), 3, 26, 26);
        button->setIcon(QIcon(glyph));
        button->setFocusPolicy(Qt::NoFocus);
    }
    // The e-mail link the toolbar keeps hidden for its command.
    auto* link = new QLabel(QStringLiteral("mailto:someone@example.example"), panel);
    link->setVisible(false);
}

} // namespace

void BuildBareWindow(QMainWindow& window) {
    window.setWindowTitle(QStringLiteral("Bare window"));

    auto* client = new QWidget(&window);
    client->setFixedSize(ClientWidth, ClientHeight);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* topPanel = new QFrame(client);
    topPanel->setGeometry(0, 0, ClientWidth, TopPanelHeight);
    topPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BuildToolButtons(topPanel);
    BuildMenus(window);

    auto* notebook = new QTabWidget(client);
    notebook->setGeometry(0, TopPanelHeight, ClientWidth,
                          ClientHeight - TopPanelHeight - StatusBarHeight);
    // Captions as long as the main window's.
    notebook->addTab(BuildEntryPage(), QStringLiteral(" Weighted Average "));
    notebook->addTab(new QWidget(),
                     QStringLiteral(" Plan every dollar with Product - try it free "));

    auto* statusBar = new TBareStatusBar(client);
    statusBar->setGeometry(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
}

} // namespace velmora
