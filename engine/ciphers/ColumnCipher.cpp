#include "engine/ciphers/ColumnCipher.h"

namespace letterstat {

namespace {

// Every column needs the text's length before its first letter can go out.
class ColumnStream : public CipherStream {
public:
    ColumnStream(TranspositionKey columns, CipherDirection direction)
        : Columns(IsColumnOrder(columns) ? std::move(columns) : TranspositionKey{0}),
          Direction(direction) {}

    void Add(std::string_view capitals, Text&) override { Held.append(capitals); }

    void Finish(Text& out) override {
        out += Direction == CipherDirection::Encipher ? EncipherColumns(Columns, Held)
                                                      : DecipherColumns(Columns, Held);
        Held.clear();
    }

private:
    TranspositionKey Columns;
    CipherDirection Direction;
    Text Held;
};

} // namespace

std::unique_ptr<CipherStream> TranspositionStream(const CipherKey& key, CipherDirection direction) {
    return std::make_unique<ColumnStream>(std::get<ColumnKey>(key).Columns, direction);
}

} // namespace letterstat
