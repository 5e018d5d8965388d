// vCard writing (4.0) and reading (3.0 and 4.0): text values escaped with backslashes, parameter
// values quoted and caret-encoded, lines folded at 75 octets and unfolded on reading. No value
// read from a card can start a line of its own when the card is written back: text values keep
// their line breaks escaped, and the values written as they are (URIs) lose their control
// characters.
#include "kestrova/vcard.h"
#include "content_lines.h"
#include "kestrova/address.h"
#include "kestrova/friend.h"
#include "locked.h"
#include "text.h"
#include "without_password.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kestrova {
namespace {
using content_lines::isControl;

std::string upper(std::string value) {
	std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return char(std::toupper(c)); });
	return value;
}

std::string escapeText(const std::string &value) {
	std::string result;
	for (char c : value) {
		switch (c) {
		case '\\':
			result += "\\\\";
			break;
		case ',':
			result += "\\,";
			break;
		case ';':
			result += "\\;";
			break;
		case '\n':
			result += "\\n";
			break;
		default:
			// A carriage return or another control character would end the line for some readers.
			if (!isControl(c) || c == '\t') result += c;
		}
	}
	return result;
}

// A value written as it stands (a URI): without control characters, so without line breaks.
std::string singleLine(const std::string &value) {
	std::string result;
	result.reserve(value.size());
	for (char c : value)
		if (!isControl(c)) result += c;
	return result;
}

std::string unescapeText(const std::string &value) {
	std::string result;
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] != '\\' || i + 1 == value.size()) {
			if (!isControl(value[i]) || value[i] == '\t') result += value[i];
			continue;
		}
		const char next = value[++i];
		if (next == 'n' || next == 'N')
			result += '\n';
		else if (!isControl(next) || next == '\t')
			result += next;
	}
	return result;
}

// The components of a structured value (N, ORG), split at unescaped semicolons and unescaped.
std::vector<std::string> components(const std::string &value) {
	std::vector<std::string> parts(1);
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] == '\\' && i + 1 < value.size()) {
			parts.back() += value.substr(i, 2);
			++i;
		} else if (value[i] == ';') {
			parts.emplace_back();
		} else {
			parts.back() += value[i];
		}
	}
	for (auto &part : parts)
		part = unescapeText(part);
	return parts;
}

// A parameter value: caret-encoded, quoted when it holds a separator.
std::string encodeParam(const std::string &value) {
	std::string encoded;
	for (char c : value) {
		if (c == '^')
			encoded += "^^";
		else if (c == '\n')
			encoded += "^n";
		else if (c == '"')
			encoded += "^'";
		else if (!isControl(c) || c == '\t')
			encoded += c;
	}
	return encoded.find_first_of(",;:") == std::string::npos ? encoded : '"' + encoded + '"';
}

// An IMPP or X-SIP value as a URI: writers that escape it as text send "\:", "\;" and "\,",
// which no URI holds, and an escaped line break, which no URI holds either. Another backslash
// stays: it is a display name's quoted pair, or no address at all.
std::string uriValue(const std::string &value) {
	const std::string text = singleLine(value);
	std::string result;
	for (size_t i = 0; i < text.size(); ++i) {
		const char next = i + 1 < text.size() ? text[i + 1] : '\0';
		if (text[i] != '\\' || !next) {
			result += text[i];
		} else if (next == ':' || next == ';' || next == ',') {
			result += next;
			++i;
		} else if (next == 'n' || next == 'N') {
			++i;
		} else {
			result += text.substr(i++, 2);
		}
	}
	return text::trim(result);
}

// An inline vCard 3.0 picture becomes a data URI.
std::string photoValue(const content_lines::Property &property) {
	const std::string encoding = upper(property.param("ENCODING"));
	if (encoding != "B" && encoding != "BASE64") return text::trim(property.value);
	std::string type = text::lower(property.param("TYPE"));
	if (type.empty()) type = "jpeg";
	return "data:image/" + type + ";base64," + text::trim(property.value);
}
} // namespace

KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getFullName, setFullName, mFullName)
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getGivenName, setGivenName, mGivenName)
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getFamilyName, setFamilyName, mFamilyName)
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getOrganization, setOrganization, mOrganization)
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getJobTitle, setJobTitle, mJobTitle)
KESTROVA_LOCKED_GETTER(Vcard, std::string, getPhoto, mPhoto)
void Vcard::setPhoto(const std::string &photo) {
	// An address loses its password as every address of the card does; a picture's own data is
	// no address.
	std::string kept = text::lower(photo.substr(0, 5)) == "data:" ? photo : detail::addressWithoutPassword(photo);
	std::lock_guard<std::mutex> guard(mMutex);
	mPhoto = std::move(kept);
}
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getUid, setUid, mUid)
KESTROVA_LOCKED_GETTER(Vcard, std::list<std::string>, getSipAddresses, mSipAddresses)
void Vcard::setSipAddresses(const std::list<std::string> &addresses) {
	std::list<std::string> kept;
	for (const auto &address : addresses)
		kept.push_back(detail::addressWithoutPassword(address));
	std::lock_guard<std::mutex> guard(mMutex);
	mSipAddresses = std::move(kept);
}
KESTROVA_LOCKED_PROPERTY(Vcard, std::list<std::shared_ptr<FriendPhoneNumber>>, getPhoneNumbersWithLabel,
                         setPhoneNumbersWithLabel, mPhoneNumbers)

std::shared_ptr<Vcard> Vcard::clone() const {
	auto copy = std::make_shared<Vcard>();
	std::lock_guard<std::mutex> guard(mMutex);
	copy->mFullName = mFullName;
	copy->mGivenName = mGivenName;
	copy->mFamilyName = mFamilyName;
	copy->mOrganization = mOrganization;
	copy->mJobTitle = mJobTitle;
	copy->mPhoto = mPhoto;
	copy->mUid = mUid;
	copy->mSipAddresses = mSipAddresses;
	copy->mPhoneNumbers = mPhoneNumbers;
	return copy;
}

std::string Vcard::asVcard4String() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::string out;
	content_lines::appendFolded(out, "BEGIN:VCARD");
	content_lines::appendFolded(out, "VERSION:4.0");
	if (!mUid.empty()) content_lines::appendFolded(out, "UID:" + escapeText(mUid));
	content_lines::appendFolded(out, "FN:" + escapeText(mFullName));
	if (!mGivenName.empty() || !mFamilyName.empty())
		content_lines::appendFolded(out, "N:" + escapeText(mFamilyName) + ";" + escapeText(mGivenName) + ";;;");
	if (!mOrganization.empty()) content_lines::appendFolded(out, "ORG:" + escapeText(mOrganization));
	if (!mJobTitle.empty()) content_lines::appendFolded(out, "TITLE:" + escapeText(mJobTitle));
	if (!mPhoto.empty()) content_lines::appendFolded(out, "PHOTO:" + singleLine(mPhoto));
	for (const auto &address : mSipAddresses)
		content_lines::appendFolded(out, "IMPP:" + singleLine(address));
	for (const auto &number : mPhoneNumbers) {
		const std::string label = number->getLabel();
		content_lines::appendFolded(out, "TEL" + (label.empty() ? std::string() : ";TYPE=" + encodeParam(label)) + ":" +
		                                     escapeText(number->getPhoneNumber()));
	}
	content_lines::appendFolded(out, "END:VCARD");
	return out;
}

std::shared_ptr<Vcard> Vcard::parse(const std::string &text) {
	std::shared_ptr<Vcard> card;
	std::list<std::string> addresses;
	std::list<std::shared_ptr<FriendPhoneNumber>> numbers;
	for (const auto &line : content_lines::unfold(text)) {
		content_lines::Property property;
		if (!content_lines::parse(line, property)) continue;
		const std::string value = text::trim(property.value);
		if (!card) {
			if (property.name == "BEGIN" && upper(value) == "VCARD") card = std::make_shared<Vcard>();
			continue;
		}
		if (property.name == "END" && upper(value) == "VCARD") {
			card->setSipAddresses(addresses);
			card->setPhoneNumbersWithLabel(numbers);
			return card;
		}
		if (property.name == "FN") {
			card->setFullName(unescapeText(property.value));
		} else if (property.name == "N") {
			const auto parts = components(property.value);
			card->setFamilyName(parts[0]);
			card->setGivenName(parts.size() > 1 ? parts[1] : std::string());
		} else if (property.name == "ORG") {
			card->setOrganization(components(property.value)[0]);
		} else if (property.name == "TITLE") {
			card->setJobTitle(unescapeText(property.value));
		} else if (property.name == "PHOTO") {
			card->setPhoto(text::trim(singleLine(photoValue(property))));
		} else if (property.name == "UID") {
			card->setUid(text::trim(unescapeText(value)));
		} else if (property.name == "IMPP" || property.name == "X-SIP") {
			if (const std::string address = uriValue(value); !address.empty()) addresses.push_back(address);
		} else if (property.name == "TEL") {
			// Trimmed once the control characters are out: what is written reads back the same.
			std::string number = text::trim(unescapeText(value));
			while (text::lower(number.substr(0, 4)) == "tel:")
				number = text::trim(number.substr(4));
			if (!number.empty()) numbers.push_back(std::make_shared<FriendPhoneNumber>(number, property.param("TYPE")));
		}
	}
	return nullptr; // no card, or one without its end
}

} // namespace kestrova
