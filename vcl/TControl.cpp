/*
 * Puts one set of property calls over a Qt widget. Bounds, enabled state, visibility and name are
 * held by the widget itself, so changes made directly through Qt show up here too; only the tab
 * number is kept in this class. SetFont turns a TFont into both a Qt font and palette colours.
 */
#include "TControl.h"

#include "VclColors.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include <array>

namespace {

struct FaceMapping {
    const char* name;
    const char* family;
    QFont::StyleHint hint;
};

// The installed metric-compatible faces of the faces the layouts name.
constexpr std::array<FaceMapping, 4> Faces = {{
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
}};

// Names are matched exactly, case included: MS Sans Serif becomes Liberation Sans, while a name
// outside the table goes to Qt as it stands. Height must be above zero, since Qt refuses other
// pixel sizes.
QFont QFontOf(const TFont& font) {
    QFont result(QString::fromStdString(font.Name));
    for (const auto& face : Faces) {
        if (font.Name == face.name) {
            result.setFamily(QString::fromLatin1(face.family));
            result.setStyleHint(face.hint);
        }
    }
    result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

} // namespace

TControl::TControl(QWidget& self) : self_(self) {}

void TControl::SetBounds(int left, int top, int width, int height) {
    const QRect bounds(left, top, width, height);
    if (self_.geometry() != bounds) {
        self_.setGeometry(bounds);
    }
}

int TControl::Left() const {
    return self_.x();
}
int TControl::Top() const {
    return self_.y();
}
int TControl::Width() const {
    return self_.width();
}
int TControl::Height() const {
    return self_.height();
}

void TControl::SetFont(const TFont& font) {
    self_.setFont(QFontOf(font));
    // The disabled colours stay the palette's, so a disabled control still shows greyed.
    QPalette palette = self_.palette();
    const QColor color = ColorOf(font.Color);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(group, role, color);
        }
    }
    self_.setPalette(palette);
}

bool TControl::Enabled() const {
    // Reads the control's own flag: isEnabled would also be false inside a disabled parent, and
    // SetEnabled(false) would then skip a needed change.
    return !self_.testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled) {
    if (Enabled() != enabled) {
        self_.setEnabled(enabled);
    }
}

bool TControl::Visible() const {
    // A child of a window not yet shown is invisible but not hidden, so isVisible would mislead
    // here.
    return !self_.isHidden();
}

void TControl::SetVisible(bool visible) {
    if (Visible() != visible) {
        self_.setVisible(visible);
    }
}

int TControl::TabOrder() const {
    return tabOrder_;
}
void TControl::SetTabOrder(int order) {
    tabOrder_ = order;
}

void TControl::SetName(const char* name) {
    self_.setObjectName(QString::fromLatin1(name));
}

QWidget& TControl::Widget() const {
    return self_;
}
