/*
 * Derives a push button's caption, icon and role from one kind value: SetKind applies the first
 * two and registers a bkOK button with its form, while Click consults the stored kind at each
 * press.
 */
#include "TBitBtn.h"

#include "Glyphs.h"
#include "TForm.h"

namespace {

const char* KindCaption(TBitBtnKind kind) {
    switch (kind) {
    case bkClose:
        // The literal is split because a hex escape swallows every hex digit after it, and e is
        // one.
        return "S&chlie\xDF"
               "en";
    case bkRetry:
        return "&Wiederholen";
    case bkOK:
        return "OK";
    case bkCustom:
        break;
    }
    return "";
}

QIcon KindGlyph(TBitBtnKind kind) {
    switch (kind) {
    case bkClose:
        return CloseGlyph();
    case bkRetry:
        return RetryGlyph();
    case bkOK:
        return OkGlyph();
    case bkCustom:
        break;
    }
    return {};
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {
    setIconSize(QSize(16, 16));
}

TBitBtnKind TBitBtn::Kind() const {
    return kind_;
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    SetCaption(KindCaption(kind));
    setIcon(KindGlyph(kind));
    if (kind == bkOK) {
        if (auto* form = qobject_cast<TForm*>(window())) {
            form->SetDefaultButton(this);
        }
    }
}

void TBitBtn::Click() {
    if (kind_ == bkClose) {
        window()->close();
        return;
    }
    TButton::Click();
}
