// libFuzzer entry: any bytes as a vCard. Whatever is read must write back as lines of at most 75
// octets that read again to the same card, with as many numbers and addresses: no value may
// start a property of its own.
#include <kestrova/friend.h>
#include <kestrova/vcard.h>

#include <cstdlib>
#include <string>

namespace {
// Lines of the logical (unfolded) text that start with start.
size_t count(std::string text, const std::string &start) {
	for (size_t fold = text.find("\r\n "); fold != std::string::npos; fold = text.find("\r\n ", fold))
		text.erase(fold, 3);
	size_t found = 0;
	for (size_t at = text.find("\r\n" + start); at != std::string::npos; at = text.find("\r\n" + start, at + 2))
		++found;
	return found;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
	const std::string text(reinterpret_cast<const char *>(data), size);
	const auto card = kestrova::Vcard::parse(text);
	if (!card) return 0;
	const std::string written = card->asVcard4String();
	size_t lineStart = 0;
	for (size_t end = written.find("\r\n"); end != std::string::npos; end = written.find("\r\n", lineStart)) {
		if (end - lineStart > 75) std::abort();
		if (written.substr(lineStart, end - lineStart).find_first_of("\r\n") != std::string::npos) std::abort();
		lineStart = end + 2;
	}
	const auto again = kestrova::Vcard::parse(written);
	if (!again || again->asVcard4String() != written) std::abort();
	if (count(written, "TEL") != card->getPhoneNumbersWithLabel().size()) std::abort();
	if (count(written, "IMPP:") != card->getSipAddresses().size()) std::abort();
	return 0;
}
