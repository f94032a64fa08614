/*
 * Runs the program: help or version ends it before the application object exists, wrong usage
 * before a form does, and otherwise the first form gets the start file.
 */
#include "CommandLine.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = CommandLine::Answer(argc, argv)) {
        return *status;
    }
    TApplication application(argc, argv);
    const CommandLine::StartRequest start = CommandLine::ReadStartRequest(application.arguments());
    if (start.usageError) {
        return *start.usageError;
    }
    application.Initialize();
    TForm1* Form1 = nullptr;
    application.CreateForm(Form1, start.file);
    TForm2* Form2 = nullptr;
    application.CreateForm(Form2);
    return application.Run();
}
