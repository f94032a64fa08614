#pragma once

#include <QScrollArea>

// The scrolling frame around a TForm's client area: no frame, no focus, and it leaves the keys
// to the controls, so only its scroll bars and the focus moving on scroll the client area.
class ClientScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ClientScrollArea(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
