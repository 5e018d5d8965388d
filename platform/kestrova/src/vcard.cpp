// vCard writing (4.0) and reading (3.0 and 4.0): text values escaped with backslashes, parameter
// values quoted and caret-encoded, lines folded at 75 octets and unfolded on reading.
#include "kestrova/vcard.h"
#include "kestrova/friend.h"
#include "locked.h"
#include "text.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace kestrova {
namespace {
constexpr size_t FoldWidth = 75;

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
		case '\r':
			break;
		default:
			result += c;
		}
	}
	return result;
}

std::string unescapeText(const std::string &value) {
	std::string result;
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] != '\\' || i + 1 == value.size()) {
			result += value[i];
			continue;
		}
		const char next = value[++i];
		result += (next == 'n' || next == 'N') ? '\n' : next;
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
		else if (c != '\r')
			encoded += c;
	}
	return encoded.find_first_of(",;:") == std::string::npos ? encoded : '"' + encoded + '"';
}

std::string decodeParam(std::string value) {
	if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
	std::string decoded;
	for (size_t i = 0; i < value.size(); ++i) {
		if (value[i] == '^' && i + 1 < value.size()) {
			const char next = value[i + 1];
			if (next == '^' || next == 'n' || next == '\'') {
				decoded += next == '^' ? '^' : next == 'n' ? '\n' : '"';
				++i;
				continue;
			}
		}
		decoded += value[i];
	}
	return decoded;
}

// Splits at the separator where it stands outside double quotes.
std::vector<std::string> splitOutsideQuotes(const std::string &text, char separator) {
	std::vector<std::string> parts(1);
	bool quoted = false;
	for (char c : text) {
		if (c == '"') quoted = !quoted;
		if (c == separator && !quoted)
			parts.emplace_back();
		else
			parts.back() += c;
	}
	return parts;
}

void appendFolded(std::string &out, const std::string &line) {
	size_t start = 0;
	size_t width = FoldWidth;
	while (line.size() - start > width) {
		size_t cut = start + width;
		// Never inside a UTF-8 sequence: back off over continuation bytes.
		while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
			--cut;
		out += line.substr(start, cut - start) + "\r\n ";
		start = cut;
		width = FoldWidth - 1; // the leading blank counts
	}
	out += line.substr(start) + "\r\n";
}

// Logical lines: CR LF or LF ends, continuation lines (a leading blank or tab) joined.
std::vector<std::string> unfold(const std::string &text) {
	std::vector<std::string> lines;
	std::istringstream stream(text);
	std::string line;
	while (std::getline(stream, line)) {
		if (!line.empty() && line.back() == '\r') line.pop_back();
		if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty())
			lines.back() += line.substr(1);
		else
			lines.push_back(line);
	}
	return lines;
}

struct Property {
	std::string name;                                        // upper case, group dropped
	std::vector<std::pair<std::string, std::string>> params; // upper-case names, decoded values
	std::string value;

	std::string param(const std::string &wanted) const {
		for (const auto &[key, value] : params)
			if (key == wanted) return value;
		return {};
	}
};

bool parseLine(const std::string &line, Property &property) {
	bool quoted = false;
	size_t colon = std::string::npos;
	for (size_t i = 0; i < line.size() && colon == std::string::npos; ++i) {
		if (line[i] == '"')
			quoted = !quoted;
		else if (line[i] == ':' && !quoted)
			colon = i;
	}
	if (colon == std::string::npos) return false;
	const auto head = splitOutsideQuotes(line.substr(0, colon), ';');
	std::string name = head.front();
	if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(dot + 1);
	property.name = upper(text::trim(name));
	for (size_t i = 1; i < head.size(); ++i) {
		const auto equal = head[i].find('=');
		// vCard 3.0 also writes a bare type ("TEL;WORK:").
		if (equal == std::string::npos)
			property.params.emplace_back("TYPE", decodeParam(head[i]));
		else
			property.params.emplace_back(upper(head[i].substr(0, equal)), decodeParam(head[i].substr(equal + 1)));
	}
	property.value = line.substr(colon + 1);
	return true;
}

// An inline vCard 3.0 picture becomes a data URI.
std::string photoValue(const Property &property) {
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
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getPhoto, setPhoto, mPhoto)
KESTROVA_LOCKED_PROPERTY(Vcard, std::string, getUid, setUid, mUid)
KESTROVA_LOCKED_PROPERTY(Vcard, std::list<std::string>, getSipAddresses, setSipAddresses, mSipAddresses)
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
	appendFolded(out, "BEGIN:VCARD");
	appendFolded(out, "VERSION:4.0");
	if (!mUid.empty()) appendFolded(out, "UID:" + mUid);
	appendFolded(out, "FN:" + escapeText(mFullName));
	if (!mGivenName.empty() || !mFamilyName.empty())
		appendFolded(out, "N:" + escapeText(mFamilyName) + ";" + escapeText(mGivenName) + ";;;");
	if (!mOrganization.empty()) appendFolded(out, "ORG:" + escapeText(mOrganization));
	if (!mJobTitle.empty()) appendFolded(out, "TITLE:" + escapeText(mJobTitle));
	if (!mPhoto.empty()) appendFolded(out, "PHOTO:" + mPhoto);
	for (const auto &address : mSipAddresses)
		appendFolded(out, "IMPP:" + address);
	for (const auto &number : mPhoneNumbers) {
		const std::string label = number->getLabel();
		appendFolded(out, "TEL" + (label.empty() ? std::string() : ";TYPE=" + encodeParam(label)) + ":" +
		                      escapeText(number->getPhoneNumber()));
	}
	appendFolded(out, "END:VCARD");
	return out;
}

std::shared_ptr<Vcard> Vcard::parse(const std::string &text) {
	std::shared_ptr<Vcard> card;
	std::list<std::string> addresses;
	std::list<std::shared_ptr<FriendPhoneNumber>> numbers;
	for (const auto &line : unfold(text)) {
		Property property;
		if (!parseLine(line, property)) continue;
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
			card->setPhoto(photoValue(property));
		} else if (property.name == "UID") {
			card->setUid(unescapeText(value));
		} else if (property.name == "IMPP" || property.name == "X-SIP") {
			if (!value.empty()) addresses.push_back(value);
		} else if (property.name == "TEL") {
			std::string number = unescapeText(value);
			if (text::lower(number.substr(0, 4)) == "tel:") number = number.substr(4);
			if (!number.empty()) numbers.push_back(std::make_shared<FriendPhoneNumber>(number, property.param("TYPE")));
		}
	}
	return nullptr; // no card, or one without its end
}

} // namespace kestrova
