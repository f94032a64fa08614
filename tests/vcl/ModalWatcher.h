#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Watches for modal message boxes while a test waits inside their event loop: records what each
// one shows and closes it with its OK button.
class ModalWatcher : public QObject {
    Q_OBJECT
public:
    struct Seen {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        int buttonCount;
        bool okButton;
        Qt::WindowModality modality;
    };

    ModalWatcher();

    std::vector<Seen> seen;
    // Runs while a box is open, before it is closed.
    std::function<void()> whileOpen;

private:
    void Poll();

    QTimer timer_;
};
