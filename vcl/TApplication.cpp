#include "TApplication.h"

#include "AnsiString.h"
#include "DisplayCheck.h"
#include "LabelAccessible.h"
#include "MemoAccessible.h"
#include "TForm.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QStringDecoder>
#include <QTranslator>

#include <stdexcept>

TApplication* Application = nullptr;

namespace {

// An error's message: UTF-8 where it is valid UTF-8, otherwise Windows-1252 bytes.
QString MessageOf(const std::exception& error) {
    const char* what = error.what();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString message = utf8(what);
    return utf8.hasError() ? AnsiToQString(what) : message;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(DisplayCheck::Begin(argc, argv), argv) {
    DisplayCheck::End();
    QAccessible::installFactory(&LabelAccessible::Factory);
    QAccessible::installFactory(&MemoAccessible::Factory);
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translator);
    } else {
        delete translator;
    }
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

int TApplication::Run() {
    TForm* mainForm = MainForm();
    if (!mainForm) {
        return 0;
    }
    mainForm->show();
    return exec();
}

void TApplication::MessageBox(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::NoIcon, AnsiToQString(caption), AnsiToQString(text),
                    QMessageBox::Ok, MainForm());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    ReactivateMainForm();
}

// Not every window manager gives the focus back to the window a closed box belongs to; without
// it the keys, access keys included, would go nowhere.
void TApplication::ReactivateMainForm() {
    TForm* mainForm = MainForm();
    if (mainForm && mainForm->isVisible()) {
        mainForm->activateWindow();
    }
}

void TApplication::ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, applicationName(), MessageOf(error), QMessageBox::Ok,
                    MainForm());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    ReactivateMainForm();
}

// Every event passes here, so an error that escapes a handler ends at this outermost dispatch;
// the main window's close ends the loop at once, whatever other windows exist.
bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Close && event->isAccepted() && MainForm() &&
            receiver == MainForm()) {
            quit();
        }
        return handled;
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unbekannter Fehler"));
    }
    return false;
}

void TApplication::Adopt(TForm* form) {
    forms_.emplace_back(form);
    try {
        form->DoCreate();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
