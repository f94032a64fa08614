#include "AnsiString.h"
#include "FixtureForm.h"
#include "MemoDocument.h"
#include "VclTestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextBlock>

#include <vector>

namespace {

constexpr int Operations = 400;

// For each index into the plain text, the cursor positions of the document that stand there:
// two where a soft break lies between two characters (the end of one piece, the start of the
// next), one elsewhere.
std::vector<std::vector<int>> CursorPositions(const QTextDocument& document) {
    std::vector<std::vector<int>> positions(1);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            if (MemoDocument::StartsSoft(block)) {
                positions.back().push_back(block.position());
            } else {
                positions.push_back({block.position()});
            }
        } else {
            positions.back().push_back(block.position());
        }
        for (int offset = 1; offset < block.length(); ++offset) {
            positions.push_back({block.position() + offset});
        }
    }
    return positions;
}

// A seeded run of edits on the memo beside the same edits on a plain string, whose lines are
// separated by LF. The memo must read, copy and undo as the string does.
class RandomEdits {
public:
    RandomEdits(TMemo& memo, quint32 seed) : memo_(memo), random_(seed) {}

    void Run() {
        SetText(RandomText());
        for (int step = 0; step < Operations && !QTest::currentTestFailed(); ++step) {
            const int kind = Number(100);
            if (kind < 30) {
                Type();
            } else if (kind < 38) {
                Edit(Qt::Key_Return, "Enter");
            } else if (kind < 50) {
                Edit(Qt::Key_Backspace, "Backspace");
            } else if (kind < 60) {
                Edit(Qt::Key_Delete, "Entf");
            } else if (kind < 68) {
                Paste();
            } else if (kind < 74) {
                Copy(false);
            } else if (kind < 78) {
                Copy(true);
            } else if (kind < 88) {
                Undo();
            } else if (kind < 95) {
                Redo();
            } else {
                SetText(RandomText());
            }
            Check();
        }
    }

private:
    int Number(int bound) { return static_cast<int>(random_.bounded(bound)); }

    // Lines of letters and blanks, some far longer than the memo holds in one block.
    QString RandomText() {
        QString text;
        const int lines = 1 + Number(4);
        for (int line = 0; line < lines; ++line) {
            if (line > 0) {
                text += Number(3) == 0 ? QStringLiteral("\r\n") : QStringLiteral("\n");
            }
            const int length = Number(4) == 0 ? Number(20) : 900 + Number(3000);
            const bool blanks = Number(2) == 0;
            for (int i = 0; i < length; ++i) {
                text += blanks && Number(6) == 0 ? u' ' : QChar(u'A' + Number(26));
            }
        }
        return text;
    }

    // Puts the cursor at a random place of the text, on either side of a soft break there, with
    // a selection or without.
    void PlaceCursor(bool select) {
        const auto positions = CursorPositions(*memo_.document());
        const auto pick = [&](int index) {
            const auto& here = positions[static_cast<std::size_t>(index)];
            return here[static_cast<std::size_t>(Number(static_cast<int>(here.size())))];
        };
        position_ = Number(static_cast<int>(model_.size()) + 1);
        anchor_ = select ? Number(static_cast<int>(model_.size()) + 1) : position_;
        QTextCursor cursor = memo_.textCursor();
        cursor.setPosition(pick(anchor_));
        cursor.setPosition(pick(position_), QTextCursor::KeepAnchor);
        memo_.setTextCursor(cursor);
        log_ += QStringLiteral(" @%1-%2").arg(anchor_).arg(position_);
    }

    int SelectionStart() const { return qMin(anchor_, position_); }
    int SelectionLength() const { return qAbs(anchor_ - position_); }

    // Runs one edit of the memo and the same edit of the string; an edit that Qt does not merge
    // into the step before it is a step of its own for undo.
    template <class MemoEdit, class ModelEdit> void Step(MemoEdit memoEdit, ModelEdit modelEdit) {
        const QString before = model_;
        bool newStep = false;
        const auto connection = QObject::connect(memo_.document(), &QTextDocument::undoCommandAdded,
                                                 memo_.document(), [&] { newStep = true; });
        memoEdit();
        QObject::disconnect(connection);
        modelEdit();
        if (newStep) {
            undo_.push_back(before);
            redo_.clear();
        }
    }

    void ReplaceSelection(const QString& text) {
        model_.replace(SelectionStart(), SelectionLength(), text);
    }

    void Type() {
        PlaceCursor(Number(4) == 0);
        log_ += QStringLiteral(" Tippen");
        const int count = 1 + Number(4);
        for (int i = 0; i < count; ++i) {
            const QChar character = Number(5) == 0 ? u' ' : QChar(u'a' + Number(26));
            Step([&] { QTest::keyClicks(&memo_, QString(character)); },
                 [&] { ReplaceSelection(QString(character)); });
            anchor_ = position_ = SelectionStart() + 1;
        }
    }

    void Edit(Qt::Key key, const char* name) {
        PlaceCursor(Number(3) == 0);
        log_ += QStringLiteral(" ") + QLatin1String(name);
        Step([&] { QTest::keyClick(&memo_, key); },
             [&] {
                 if (SelectionLength() > 0) {
                     ReplaceSelection(key == Qt::Key_Return ? QStringLiteral("\n") : QString());
                 } else if (key == Qt::Key_Return) {
                     model_.insert(position_, u'\n');
                 } else if (key == Qt::Key_Backspace && position_ > 0) {
                     model_.remove(position_ - 1, 1);
                 } else if (key == Qt::Key_Delete && position_ < model_.size()) {
                     model_.remove(position_, 1);
                 }
             });
    }

    void Paste() {
        PlaceCursor(Number(3) == 0);
        log_ += QStringLiteral(" Einfügen");
        QString text = Number(3) == 0 ? RandomText() : QStringLiteral("xy\nz");
        QGuiApplication::clipboard()->setText(text);
        Step([&] { QTest::keyClick(&memo_, Qt::Key_V, Qt::ControlModifier); },
             [&] { ReplaceSelection(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); });
    }

    // Copies (or cuts) a selection; the clipboard holds the selected text, one LF per line break.
    void Copy(bool cut) {
        PlaceCursor(true);
        log_ += cut ? QStringLiteral(" Ausschneiden") : QStringLiteral(" Kopieren");
        if (SelectionLength() == 0) {
            return;
        }
        QGuiApplication::clipboard()->clear();
        const QString expected = model_.mid(SelectionStart(), SelectionLength());
        Step([&] { QTest::keyClick(&memo_, cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier); },
             [&] {
                 if (cut) {
                     ReplaceSelection({});
                 }
             });
        QVERIFY2(QGuiApplication::clipboard()->text() == expected, qPrintable(log_));
    }

    void Undo() {
        log_ += QStringLiteral(" Rückgängig");
        QTest::keyClick(&memo_, Qt::Key_Z, Qt::ControlModifier);
        if (!undo_.empty()) {
            redo_.push_back(model_);
            model_ = undo_.back();
            undo_.pop_back();
        }
    }

    void Redo() {
        log_ += QStringLiteral(" Wiederholen");
        QTest::keyClick(&memo_, Qt::Key_Y, Qt::ControlModifier);
        if (!redo_.empty()) {
            undo_.push_back(model_);
            model_ = redo_.back();
            redo_.pop_back();
        }
    }

    // A text set reads back byte for byte, so its line breaks are the memo's own, CR LF.
    void SetText(QString text) {
        log_ += QStringLiteral(" SetText");
        model_ = text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        memo_.SetText(QStringToAnsi(QString(model_).replace(u'\n', QStringLiteral("\r\n"))));
        undo_.clear();
        redo_.clear();
    }

    void Check() {
        const QString expected = QString(model_).replace(u'\n', QStringLiteral("\r\n"));
        const std::string shown = memo_.Text();
        const std::string wanted = QStringToAnsi(expected);
        if (shown != wanted) {
            std::size_t at = 0;
            while (at < shown.size() && at < wanted.size() && shown[at] == wanted[at]) {
                ++at;
            }
            const auto around = [&](const std::string& text) {
                const std::size_t from = at < 20 ? 0 : at - 20;
                return QString::fromStdString(text.substr(from, 40));
            };
            QFAIL(qPrintable(QStringLiteral("%1\nab Byte %2 von %3/%4: Memo „%5“, erwartet „%6“")
                                 .arg(log_.right(300))
                                 .arg(at)
                                 .arg(shown.size())
                                 .arg(wanted.size())
                                 .arg(around(shown), around(wanted))));
        }
        QVERIFY2(memo_.document()->isUndoAvailable() == !undo_.empty(),
                 qPrintable(log_.right(300)));
        QVERIFY2(memo_.document()->isRedoAvailable() == !redo_.empty(),
                 qPrintable(log_.right(300)));
    }

    TMemo& memo_;
    QRandomGenerator random_;
    QString model_;
    std::vector<QString> undo_;
    std::vector<QString> redo_;
    int anchor_ = 0;
    int position_ = 0;
    QString log_; // the steps so far, for the message of a failure
};

} // namespace

// Typing, Enter, Backspace, Delete, paste, copy, cut, undo and redo at random places of texts
// with long lines, against the same edits on a plain string.
class MemoRandomEditTest : public QObject {
    Q_OBJECT
private slots:
    void editsMatchAPlainString_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    void editsMatchAPlainString() {
        QFETCH(quint32, seed);
        FixtureForm form;
        form.Memo->SetFont({"Courier New", 13, true, false, clWindowText});
        RandomEdits(*form.Memo, seed).Run();
    }
};

VCL_TEST_MAIN(MemoRandomEditTest)
#include "MemoRandomEditTest.moc"
