#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class QLabel;

// What a screen reader sees of a TLabel or TStaticText: its current caption as name and as text,
// what it belongs to as description, and invisible while something covers it completely.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label);

    // For QAccessible::installFactory: the interface of the layer's labels, none for the rest.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    // Tells screen readers that the label now shows another caption than old.
    static void CaptionChanged(QLabel* label, const QString& old);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // A label's text can be read but not selected, and it has no cursor.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* Label() const;
};
