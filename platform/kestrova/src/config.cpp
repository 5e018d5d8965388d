#include "kestrova/config.h"
#include "kestrova/logging.h"
#include "store_file.h"
#include "text.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kestrova {
namespace {
using text::trim;

std::string readFile(const std::string &path, bool *ok = nullptr) {
	std::ifstream in(path, std::ios::binary);
	if (ok) *ok = bool(in);
	if (!in) return {};
	std::ostringstream content;
	content << in.rdbuf();
	return content.str();
}

} // namespace

std::shared_ptr<Config> Config::newWithFactory(const std::string &path, const std::string &factoryPath) {
	auto config = std::make_shared<Config>();
	config->mPath = path;
	config->mFactoryPath = factoryPath;
	if (!path.empty()) logNotes(path, parseInto(readFile(path), config->mSections));
	if (!factoryPath.empty()) logNotes(factoryPath, parseInto(readFile(factoryPath), config->mFactorySections));
	return config;
}

std::shared_ptr<Config> Config::newEmpty() {
	return std::make_shared<Config>();
}

namespace {
// The name the reader reads back: trimmed, and "" when it holds a control character (a line break
// among them) or a bracket, which would end or begin a header.
std::string readableName(const std::string &name) {
	const std::string read = trim(name);
	const bool writable = std::none_of(read.begin(), read.end(),
	                                   [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '[' || c == ']'; });
	return writable ? read : std::string();
}
} // namespace

std::string Config::sectionName(const std::string &name) {
	return readableName(name);
}

std::string Config::keyName(const std::string &name) {
	// An "=" would end the key; a comment's mark would make the line a comment.
	const std::string read = readableName(name);
	const bool writable =
	    !read.empty() && read.find('=') == std::string::npos && read.front() != '#' && read.front() != ';';
	return writable ? read : std::string();
}

Config::ParseNotes Config::parseInto(const std::string &text, Sections &sections) {
	ParseNotes notes;
	// The byte-order mark some editors put before the first line is no part of it: the first
	// header read as a line of no section, and the account under it was not seen.
	constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
	std::istringstream in(text.compare(0, 3, ByteOrderMark) == 0 ? text.substr(3) : text);
	std::string raw;
	size_t number = 0;
	// Lines before the first header are kept in a section of their own, which is none.
	const auto current = [&sections]() -> Section & {
		if (sections.empty()) sections.push_back({Section::Kind::Lines, {}, {}, true, {}});
		return sections.back();
	};
	while (std::getline(in, raw)) {
		++number;
		const std::string line = trim(raw);
		const Entry kept{{}, {}, raw, {}};
		if (!line.empty() && line.front() == '[') {
			const std::string name = line.back() == ']' ? sectionName(line.substr(1, line.size() - 2)) : std::string();
			if (!name.empty()) {
				sections.push_back({Section::Kind::Read, name, raw, true, {}});
				continue;
			}
			// Its lines belong to no section the reader knows: none of them is read, so none
			// changes the section before it.
			const auto close = line.find(']');
			sections.push_back({Section::Kind::Unread,
			                    sectionName(line.substr(1, close == std::string::npos ? close : close - 1)),
			                    raw,
			                    false,
			                    {}});
			notes.unreadHeaders.push_back(number);
			continue;
		}
		Section &section = current();
		if (line.empty() || line.front() == '#' || line.front() == ';') {
			section.entries.push_back(kept);
			continue;
		}
		if (section.kind != Section::Kind::Read) {
			section.entries.push_back(kept);
			if (section.kind == Section::Kind::Lines) notes.unreadLines.push_back(number);
			continue;
		}
		const auto eq = line.find('=');
		const std::string key = eq == std::string::npos ? std::string() : keyName(line.substr(0, eq));
		if (key.empty()) {
			section.entries.push_back(kept);
			section.whole = false;
			notes.unreadLines.push_back(number);
			continue;
		}
		// The first one decides: a later one is what a merge that named the key in another form
		// once appended.
		if (findEntry(const_cast<const Sections &>(sections), section.name, key)) {
			section.entries.push_back({{}, {}, raw, key});
			section.whole = false;
			notes.repeatedEntries.push_back(number);
			continue;
		}
		section.entries.push_back({key, trim(line.substr(eq + 1)), {}, {}});
	}
	return notes;
}

void Config::logNotes(const std::string &path, const ParseNotes &notes) {
	// By number only: a line may hold a password.
	const auto numbers = [](const std::vector<size_t> &lines) {
		std::string text;
		for (const size_t line : lines)
			text += (text.empty() ? "" : ", ") + std::to_string(line);
		return text;
	};
	const auto warn = [&](const std::vector<size_t> &lines, const std::string &what) {
		if (lines.empty()) return;
		LoggingService::get()->write("kestrova", LogLevel::Warning,
		                             "Configuration " + path + (lines.size() > 1 ? ", lines " : ", line ") +
		                                 numbers(lines) + ": " + what);
	};
	warn(notes.unreadHeaders,
	     "a section header that cannot be read; the lines up to the next section are not read and are kept as "
	     "they stand");
	warn(notes.unreadLines, "cannot be read; kept as it stands");
	warn(notes.repeatedEntries, "an entry given before in its section; the first one is read, this one kept");
}

Config::Section *Config::findSection(Sections &sections, const std::string &name) {
	return const_cast<Section *>(findSection(const_cast<const Sections &>(sections), name));
}

Config::Section &Config::sectionOf(Sections &sections, const std::string &name) {
	if (Section *found = findSection(sections, name)) return *found;
	sections.push_back({Section::Kind::Read, name, {}, true, {}});
	return sections.back();
}

void Config::put(Sections &sections, const std::string &section, const std::string &key, const std::string &value) {
	if (Entry *entry = findEntry(sections, section, key)) {
		entry->value = value;
		return;
	}
	auto &entries = sectionOf(sections, section).entries;
	// After the section's last entry; comments and blank lines after it stay where they are.
	auto last = std::find_if(entries.rbegin(), entries.rend(), [](const Entry &e) { return !e.key.empty(); });
	if (last == entries.rend())
		last = std::find_if(entries.rbegin(), entries.rend(), [](const Entry &e) { return !trim(e.text).empty(); });
	entries.insert(last.base(), {key, value, {}, {}});
}

const Config::Section *Config::findSection(const Sections &sections, const std::string &name) {
	auto it = std::find_if(sections.begin(), sections.end(),
	                       [&](const Section &s) { return s.kind == Section::Kind::Read && s.name == name; });
	return it == sections.end() ? nullptr : &*it;
}

const Config::Entry *Config::findEntry(const Sections &sections, const std::string &section, const std::string &key) {
	if (section.empty() || key.empty()) return nullptr;
	for (const Section &s : sections) {
		if (s.kind != Section::Kind::Read || s.name != section) continue;
		auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry &e) { return e.key == key; });
		if (it != s.entries.end()) return &*it;
	}
	return nullptr;
}

Config::Entry *Config::findEntry(Sections &sections, const std::string &section, const std::string &key) {
	return const_cast<Entry *>(findEntry(const_cast<const Sections &>(sections), section, key));
}

const Config::Entry *Config::lookup(const std::string &section, const std::string &key) const {
	const std::string s = sectionName(section), k = keyName(key);
	if (const Entry *entry = findEntry(mSections, s, k)) return entry;
	return findEntry(mFactorySections, s, k);
}

int Config::getInt(const std::string &section, const std::string &key, int defaultValue) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const Entry *entry = lookup(section, key);
	if (!entry || entry->value.empty()) return defaultValue;
	const std::string &v = entry->value;
	if (v == "true") return 1;
	if (v == "false") return 0;
	char *end = nullptr;
	const long value = std::strtol(v.c_str(), &end, 0);
	return end == v.c_str() ? defaultValue : int(value);
}

bool Config::getBool(const std::string &section, const std::string &key, bool defaultValue) const {
	return getInt(section, key, defaultValue ? 1 : 0) != 0;
}

float Config::getFloat(const std::string &section, const std::string &key, float defaultValue) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const Entry *entry = lookup(section, key);
	if (!entry || entry->value.empty()) return defaultValue;
	std::istringstream in(entry->value);
	in.imbue(std::locale::classic());
	float value = 0;
	return (in >> value) ? value : defaultValue;
}

std::string Config::getString(const std::string &section, const std::string &key,
                              const std::string &defaultValue) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const Entry *entry = lookup(section, key);
	return entry ? entry->value : defaultValue;
}

bool Config::hasEntry(const std::string &section, const std::string &key) const {
	std::lock_guard<std::mutex> guard(mMutex);
	return lookup(section, key) != nullptr;
}

bool Config::hasSection(const std::string &section) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const std::string name = sectionName(section);
	return !name.empty() && (findSection(mSections, name) || findSection(mFactorySections, name));
}

namespace {
void addOnce(std::list<std::string> &names, const std::string &name) {
	if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}
} // namespace

std::list<std::string> Config::getSectionsNamesList() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::string> names;
	for (const Sections *sections : {&mSections, &mFactorySections})
		for (const auto &section : *sections)
			if (section.kind == Section::Kind::Read) addOnce(names, section.name);
	return names;
}

std::list<std::string> Config::getUnreadSectionsNames() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::string> names;
	for (const auto &section : mSections)
		if (!section.whole && !section.name.empty()) addOnce(names, section.name);
	return names;
}

std::list<std::string> Config::getKeysNamesList(const std::string &section) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const std::string name = sectionName(section);
	std::list<std::string> keys;
	for (const Sections *sections : {&mSections, &mFactorySections})
		for (const auto &s : *sections)
			if (s.kind == Section::Kind::Read && s.name == name)
				for (const auto &entry : s.entries)
					if (!entry.key.empty()) addOnce(keys, entry.key);
	return keys;
}

void Config::setRaw(const std::string &section, const std::string &key, const std::string &value) {
	// A name no line could hold as it is given would be read back as another entry, or as none.
	const std::string s = sectionName(section), k = keyName(key);
	if (s.empty() || k.empty()) {
		LoggingService::get()->write("kestrova", LogLevel::Warning,
		                             "Configuration: refused the entry \"" + key + "\" of section \"" + section +
		                                 "\", a name the file cannot hold as it is read back");
		return;
	}
	std::lock_guard<std::mutex> guard(mMutex);
	put(mSections, s, k, value);
	mDirty = true;
	++mWrites;
}

void Config::setInt(const std::string &section, const std::string &key, int value) {
	setRaw(section, key, std::to_string(value));
}

void Config::setBool(const std::string &section, const std::string &key, bool value) {
	setRaw(section, key, value ? "1" : "0");
}

void Config::setFloat(const std::string &section, const std::string &key, float value) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << value;
	setRaw(section, key, out.str());
}

void Config::setString(const std::string &section, const std::string &key, const std::string &value) {
	// One line per entry: a line break in a value would start another entry on the next read.
	std::string flat = value;
	std::replace(flat.begin(), flat.end(), '\n', ' ');
	std::replace(flat.begin(), flat.end(), '\r', ' ');
	setRaw(section, key, flat);
}

void Config::cleanEntry(const std::string &section, const std::string &key) {
	const std::string s = sectionName(section), k = keyName(key);
	if (s.empty() || k.empty()) return;
	std::lock_guard<std::mutex> guard(mMutex);
	for (Section &kept : mSections) {
		if (kept.kind != Section::Kind::Read || kept.name != s) continue;
		// The lines that repeated it go too: the first of them would be read in its place.
		auto it = std::remove_if(kept.entries.begin(), kept.entries.end(),
		                         [&](const Entry &e) { return e.key == k || e.repeats == k; });
		if (it == kept.entries.end()) continue;
		kept.entries.erase(it, kept.entries.end());
		mDirty = true;
	}
}

void Config::cleanSection(const std::string &section) {
	const std::string name = sectionName(section);
	std::lock_guard<std::mutex> guard(mMutex);
	const auto cleaned = [&](const Section &s) { return s.kind == Section::Kind::Read && s.name == name; };
	if (std::none_of(mSections.begin(), mSections.end(), cleaned)) return;
	// A line the reader could not read stays, under its header: the program never knew it.
	const auto known = [](const Entry &e) {
		const std::string text = trim(e.text);
		return !e.key.empty() || !e.repeats.empty() || text.empty() || text.front() == '#' || text.front() == ';';
	};
	for (Section &s : mSections)
		if (cleaned(s)) s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), known), s.entries.end());
	mSections.erase(std::remove_if(mSections.begin(), mSections.end(),
	                               [&](const Section &s) { return cleaned(s) && s.entries.empty(); }),
	                mSections.end());
	mDirty = true;
}

void Config::renameSection(const std::string &from, const std::string &to) {
	const std::string source = sectionName(from), target = sectionName(to);
	if (source.empty() || target.empty() || source == target) return;
	std::lock_guard<std::mutex> guard(mMutex);
	if (!findSection(mSections, source)) return;
	mSections.erase(std::remove_if(mSections.begin(), mSections.end(),
	                               [&](const Section &s) { return s.kind == Section::Kind::Read && s.name == target; }),
	                mSections.end());
	for (Section &s : mSections)
		if (s.kind == Section::Kind::Read && s.name == source) s.name = target, s.header.clear();
	mDirty = true;
}

int Config::loadFromXmlFile(const std::string &path) {
	QFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::ReadOnly)) return -1;
	return loadFromXmlString(file.readAll().toStdString());
}

int Config::loadFromXmlString(const std::string &text) {
	QXmlStreamReader xml(QByteArray::fromStdString(text));
	std::vector<std::tuple<std::string, std::string, std::string>> entries;
	std::string section;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement()) continue;
		if (xml.name() == QLatin1String("section")) {
			section = xml.attributes().value("name").toString().toStdString();
		} else if (xml.name() == QLatin1String("entry") && !section.empty()) {
			const std::string key = xml.attributes().value("name").toString().toStdString();
			const std::string value = xml.readElementText().trimmed().toStdString();
			if (!key.empty()) entries.emplace_back(section, key, value);
		}
	}
	if (xml.hasError()) return -1;
	// Each under its name as the file reader reads it (a padded name is that entry, and protected
	// as it), or refused.
	for (const auto &[s, k, v] : entries)
		setString(s, k, v);
	return 0;
}

void Config::readString(const std::string &text) {
	Sections read;
	logNotes("text", parseInto(text, read));
	std::lock_guard<std::mutex> guard(mMutex);
	// Its entries alone: its comments and the lines it could not read are no part of this file.
	for (const Section &section : read) {
		if (section.kind != Section::Kind::Read) continue;
		for (const Entry &entry : section.entries) {
			if (!entry.key.empty()) put(mSections, section.name, entry.key, entry.value);
		}
	}
	mDirty = true;
}

std::string Config::dumpAsString() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::string out;
	const auto line = [](const Entry &e) { return e.key.empty() ? e.text : e.key + "=" + e.value; };
	for (const auto &section : mSections) {
		if (section.kind != Section::Kind::Lines)
			out += section.header.empty() ? "[" + section.name + "]\n" : section.header + "\n";
		for (const auto &entry : section.entries)
			out += line(entry) + "\n";
		// A blank line after a section's last entry; a line kept after it (a comment, most often
		// on the next section) stays where it was.
		const bool entryLast = section.entries.empty() || !section.entries.back().key.empty();
		if (section.kind == Section::Kind::Read && entryLast) out += "\n";
	}
	return out;
}

int Config::sync() {
	std::string path;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		if (mFailSync) return -1;
		path = mPath;
	}
	if (path.empty()) return 0;
	// The file holds credentials.
	if (!detail::writeStoreFile(path, QByteArray::fromStdString(dumpAsString()),
	                            QFileDevice::ReadOwner | QFileDevice::WriteOwner))
		return -1;
	std::lock_guard<std::mutex> guard(mMutex);
	mDirty = false;
	return 0;
}

bool Config::isDirty() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mDirty;
}

std::string Config::getPath() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mPath;
}

std::string Config::getFactoryPath() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mFactoryPath;
}

size_t Config::getWriteCount() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mWrites;
}

void Config::simulateSyncFailure(bool fail) {
	std::lock_guard<std::mutex> guard(mMutex);
	mFailSync = fail;
}

} // namespace kestrova
