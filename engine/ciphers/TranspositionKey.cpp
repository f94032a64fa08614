/*
 * Checks column orders and applies them by stepping through the text one row length at a time,
 * without building a grid.
 */
#include "engine/ciphers/TranspositionKey.h"

namespace letterstat {

bool IsColumnOrder(const TranspositionKey& key) {
    std::vector<bool> seen(key.size(), false);
    for (const int c : key) {
        if (c < 0 || static_cast<std::size_t>(c) >= key.size() ||
            seen[static_cast<std::size_t>(c)]) {
            return false;
        }
        seen[static_cast<std::size_t>(c)] = true;
    }
    // An empty key passes the loop, so it is refused here.
    return !key.empty();
}

// The key 2, 0, 1 reads ABCDE as C, AD, BE and gives CADBE.
Text EncipherColumns(const TranspositionKey& key, std::string_view plaintext) {
    const std::size_t n = key.size();
    Text cipher;
    cipher.reserve(plaintext.size());
    for (const int c : key) {
        for (std::size_t i = static_cast<std::size_t>(c); i < plaintext.size(); i += n) {
            cipher += plaintext[i];
        }
    }
    return cipher;
}

// Visits the places in the same order as EncipherColumns. The key must pass IsColumnOrder: a
// repeated column could take next past the end of the ciphertext.
Text DecipherColumns(const TranspositionKey& key, std::string_view ciphertext) {
    const std::size_t n = key.size();
    Text plain(ciphertext.size(), '\0');
    std::size_t next = 0;
    for (const int c : key) {
        for (std::size_t i = static_cast<std::size_t>(c); i < plain.size(); i += n) {
            plain[i] = ciphertext[next++];
        }
    }
    return plain;
}

} // namespace letterstat
