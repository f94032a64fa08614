#pragma once

#include <QApplication>

#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class TForm;

// The application object: creates and owns the windows, runs the event loop until the main
// window closes, and shows an error that escapes an event handler in an error message box
// instead of ending the program.
class TApplication : public QApplication {
    Q_OBJECT
public:
    // Where no display can be opened, says so in one line on standard error and exits with
    // status 1 instead of aborting.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Loads Qt's German texts (context menus, message box buttons).
    void Initialize();

    // Creates a window of class T from the given constructor arguments, owned by the application;
    // the first one becomes the main window. Its OnCreate runs once it is built, before it is
    // shown.
    template <class T, class... Arguments>
    void CreateForm(T*& reference, Arguments&&... arguments) {
        auto* form = new T(std::forward<Arguments>(arguments)...);
        reference = form;
        Adopt(form);
    }

    TForm* MainForm() const;

    // Shows the main window and delivers events until it is closed; returns the exit status.
    int Run();

    // A modal message box for the whole program: text, title, one OK button, no icon.
    void MessageBox(std::string_view text, std::string_view caption);

    // Shows an error that escaped a handler: the error message box with its message text.
    void ShowException(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Adopt(TForm* form);
    void ReactivateMainForm();

    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;
