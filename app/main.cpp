#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    TForm1* Form1 = nullptr;
    application.CreateForm(Form1);
    TForm2* Form2 = nullptr;
    application.CreateForm(Form2);
    return application.Run();
}
