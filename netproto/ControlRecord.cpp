/*
 * Finds a board's index by its key, builds the sign-in message and tells a record's kind from its
 * type.
 */
#include "netproto/ControlRecord.h"

#include <cstring>

namespace netproto {

std::optional<std::uint8_t> BoardIndex(const std::string& key) {
    for (std::size_t i = 0; i < kBoardKeys.size(); ++i)
        if (key == kBoardKeys[i]) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

std::vector<std::uint8_t> SignInMessage(const std::array<std::uint8_t, kNonceBytes>& nonce,
                                        const std::array<std::uint8_t, kPublicKeyBytes>& publicKey) {
    static constexpr char kPrefix[] = "vantor-dash sign-in 1";
    // strlen leaves out the terminating zero, so the message starts with 21 bytes of text and the
    // nonce follows directly.
    std::vector<std::uint8_t> message(kPrefix, kPrefix + std::strlen(kPrefix));
    message.insert(message.end(), nonce.begin(), nonce.end());
    message.insert(message.end(), publicKey.begin(), publicKey.end());
    return message;
}

std::uint8_t KindOf(const ControlRecord& record) {
    return std::visit([](const auto& r) { return std::decay_t<decltype(r)>::KIND; }, record);
}

// A range test, so the client kinds must stay numbered between Hello and PlayersGet with no other
// kinds among them.
bool IsClientKind(std::uint8_t kind) { return kind >= Hello::KIND && kind <= PlayersGet::KIND; }

}  // namespace netproto
