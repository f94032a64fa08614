/*
 * Presents a label to assistive technology as read-only static text. Factory creates the interface
 * for the two label classes, and the text queries then read the caption live from the widget, so
 * nothing is cached here. Changes are not detected here either: CaptionChanged has to be called
 * after the label has its new text, because it reads that from the label and takes only the old
 * one as argument.
 */
#include "LabelAccessible.h"

#include "TLabel.h"
#include "TStaticText.h"

#include <QFontMetrics>

LabelAccessible::LabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QAccessibleInterface* LabelAccessible::Factory(const QString& /*className*/, QObject* object) {
    if (qobject_cast<TLabel*>(object) || qobject_cast<TStaticText*>(object)) {
        return new LabelAccessible(static_cast<QLabel*>(object));
    }
    // Null lets Qt go on to its other factories for this object.
    return nullptr;
}

QLabel* LabelAccessible::Label() const {
    return static_cast<QLabel*>(widget());
}

QString LabelAccessible::text(QAccessible::Text t) const {
    // An accessible name set explicitly takes precedence over the caption.
    if (t == QAccessible::Name && Label()->accessibleName().isEmpty()) {
        return Label()->text();
    }
    return QAccessibleWidget::text(t);
}

// A label painted under an opaque sibling (as under a panel that covers it) is never seen.
QAccessible::State LabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // isVisible stays true for a covered label; only the empty visible region reveals the cover.
    if (Label()->isVisible() && Label()->visibleRegion().isEmpty()) {
        state.invisible = true;
    }
    return state;
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        // The cast has to name the base class: with multiple inheritance its subobject lies at
        // another address than this, and a void pointer cannot be adjusted later.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void LabelAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int LabelAccessible::selectionCount() const {
    return 0;
}

void LabelAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}
void LabelAccessible::removeSelection(int /*selectionIndex*/) {}
void LabelAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {
}

int LabelAccessible::cursorPosition() const {
    return 0;
}

void LabelAccessible::setCursorPosition(int /*position*/) {}

QString LabelAccessible::text(int startOffset, int endOffset) const {
    const QString caption = Label()->text();
    // Out-of-range offsets are clamped, and the end never falls before the start: for a caption of
    // 5 characters, (-2, 9) reads 0 to 5 and (4, 2) gives an empty string.
    startOffset = qBound(0, startOffset, static_cast<int>(caption.size()));
    endOffset = qBound(startOffset, endOffset, static_cast<int>(caption.size()));
    return caption.mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const {
    return static_cast<int>(Label()->text().size());
}

// The caption is one line drawn from the label's top left corner.
QRect LabelAccessible::characterRect(int offset) const {
    const QString caption = Label()->text();
    if (offset < 0 || offset >= caption.size()) {
        return {};
    }
    const QFontMetrics metrics(Label()->font());
    const QRect contents = Label()->contentsRect();
    // For offset 1 in "Abc" the left edge is the width of "A" and the rectangle is as wide as "b".
    const int left = contents.left() + metrics.horizontalAdvance(caption.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(caption.at(offset)),
                      metrics.height());
    return QRect(Label()->mapToGlobal(local.topLeft()), local.size());
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const {
    // Tests the characters from the left in screen coordinates, as characterRect returns them; a
    // point outside them all gives -1.
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

void LabelAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

// The whole caption is one run without attributes of its own.
QString LabelAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LabelAccessible::CaptionChanged(QLabel* label, const QString& old) {
    // With an explicit accessible name the name stays the same, so only the text change is
    // reported.
    if (label->accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    QAccessibleTextUpdateEvent textChanged(label, 0, old, label->text());
    QAccessible::updateAccessibility(&textChanged);
}
