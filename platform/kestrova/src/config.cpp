#include "kestrova/config.h"
#include "config_reads.h"
#include "kestrova/logging.h"
#include "store_file.h"
#include "text.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace kestrova {
namespace {
using text::trim;

// Splits text into its lines: "\n", "\r\n" and "\r" each end one. lineEnd: the first end found.
std::vector<std::string> splitLines(const std::string &text, std::string *lineEnd) {
	std::vector<std::string> lines;
	size_t begin = 0;
	while (begin < text.size()) {
		const size_t end = text.find_first_of("\r\n", begin);
		if (end == std::string::npos) {
			lines.push_back(text.substr(begin));
			break;
		}
		lines.push_back(text.substr(begin, end - begin));
		const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
		if (lineEnd && lineEnd->empty()) *lineEnd = text.substr(end, next - end);
		begin = next;
	}
	return lines;
}

bool hasControlCharacter(const std::string &name) {
	return std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// A line kept that is neither an entry, blank nor a comment: one the reader could not read.
bool unreadLine(const std::string &key, const std::string &text) {
	const std::string line = trim(text);
	return key.empty() && !line.empty() && line.front() != '#' && line.front() != ';';
}
} // namespace

std::shared_ptr<Config> Config::newWithFactory(const std::string &path, const std::string &factoryPath) {
	auto config = std::make_shared<Config>();
	config->mPath = path;
	config->mFactoryPath = factoryPath;
	if (!path.empty()) {
		const detail::FileRead read = detail::readStoreFile(path);
		if (read.outcome == detail::ReadOutcome::Whole) {
			logNotes(path, parseInto(read.bytes.toStdString(), config->mSections, &config->mLayout));
		} else {
			// Taken as empty, the next write would put the program's few lines in the place of the
			// user's accounts and settings.
			config->mRead = false;
			if (read.outcome == detail::ReadOutcome::NotAFile) config->mReadFault = StoreReadFault::NotAFile;
			LoggingService::get()->write("kestrova", LogLevel::Warning,
			                             path + " could not be read (" + read.reason +
			                                 "): it is left as it is and not written until the next start");
		}
	}
	if (!factoryPath.empty()) {
		const detail::FileRead read = detail::readStoreFile(factoryPath);
		if (read.outcome != detail::ReadOutcome::Whole)
			LoggingService::get()->write("kestrova", LogLevel::Warning,
			                             factoryPath + " could not be read (" + read.reason + ")");
		logNotes(factoryPath, parseInto(read.bytes.toStdString(), config->mFactorySections));
	}
	return config;
}

std::shared_ptr<Config> Config::newEmpty() {
	return std::make_shared<Config>();
}

std::string Config::sectionName(const std::string &name) {
	// A "]" would end the header before the name does.
	const std::string read = trim(name);
	const bool writable = !read.empty() && !hasControlCharacter(read) && read.find(']') == std::string::npos;
	return writable ? read : std::string();
}

std::string Config::keyName(const std::string &name) {
	// An "=" would end the key; a header's or a comment's mark would make the line one.
	const std::string read = trim(name);
	const bool writable = !read.empty() && !hasControlCharacter(read) && read.find('=') == std::string::npos &&
	                      read.front() != '[' && read.front() != '#' && read.front() != ';';
	return writable ? read : std::string();
}

Config::ParseNotes Config::parseInto(const std::string &text, Sections &sections, Layout *layout) {
	ParseNotes notes;
	// The byte-order mark some editors put before the first line is no part of it: the first
	// header read as a line of no section, and the account under it was not seen.
	constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
	const bool mark = text.compare(0, 3, ByteOrderMark) == 0;
	std::string lineEnd;
	const std::vector<std::string> lines = splitLines(mark ? text.substr(3) : text, &lineEnd);
	if (layout) {
		layout->byteOrderMark = mark;
		if (!lineEnd.empty()) layout->lineEnd = lineEnd;
	}
	// Lines before the first header are kept in a section of their own, which is none.
	const auto current = [&sections]() -> Section & {
		if (sections.empty()) sections.push_back({Section::Kind::Lines, {}, {}, {}});
		return sections.back();
	};
	size_t number = 0;
	for (const std::string &raw : lines) {
		++number;
		const std::string line = trim(raw);
		const Entry kept{{}, {}, raw};
		if (!line.empty() && line.front() == '[') {
			const auto close = line.find(']');
			// What follows the "]" is no part of the name ("[sip] # my settings").
			const std::string name = sectionName(line.substr(1, close == std::string::npos ? close : close - 1));
			if (close != std::string::npos && !name.empty()) {
				if (findSection(const_cast<const Sections &>(sections), name)) notes.repeatedSections.push_back(number);
				sections.push_back({Section::Kind::Read, name, raw, {}});
				continue;
			}
			// Its lines belong to no section the reader knows: none of them is read, so none
			// changes the section before it.
			sections.push_back({Section::Kind::Unread, name, raw, {}});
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
			notes.unreadLines.push_back(number);
			continue;
		}
		section.entries.push_back({key, trim(line.substr(eq + 1)), raw});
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
	warn(notes.repeatedSections, "a section given before; the first one is read, this one kept as it stands");
}

Config::Section *Config::findSection(Sections &sections, const std::string &name) {
	return const_cast<Section *>(findSection(const_cast<const Sections &>(sections), name));
}

Config::Section &Config::sectionOf(Sections &sections, const std::string &name) {
	if (Section *found = findSection(sections, name)) return *found;
	sections.push_back({Section::Kind::Read, name, {}, {}});
	return sections.back();
}

void Config::put(Sections &sections, const std::string &section, const std::string &key, const std::string &value) {
	if (Entry *entry = findEntry(sections, section, key)) {
		// Unchanged, it stays as the user wrote it.
		if (entry->value != value) entry->value = value, entry->text.clear();
		return;
	}
	auto &entries = sectionOf(sections, section).entries;
	// After the section's last entry; comments and blank lines after it stay where they are.
	auto last = std::find_if(entries.rbegin(), entries.rend(), [](const Entry &e) { return !e.key.empty(); });
	if (last == entries.rend())
		last = std::find_if(entries.rbegin(), entries.rend(), [](const Entry &e) { return !trim(e.text).empty(); });
	entries.insert(last.base(), {key, value, {}});
}

const Config::Section *Config::findSection(const Sections &sections, const std::string &name) {
	auto it = std::find_if(sections.begin(), sections.end(),
	                       [&](const Section &s) { return s.kind == Section::Kind::Read && s.name == name; });
	return it == sections.end() ? nullptr : &*it;
}

const Config::Entry *Config::findEntry(const Sections &sections, const std::string &section, const std::string &key) {
	if (section.empty() || key.empty()) return nullptr;
	const Section *s = findSection(sections, section);
	if (!s) return nullptr;
	// The later of two values is the one read.
	auto it = std::find_if(s->entries.rbegin(), s->entries.rend(), [&](const Entry &e) { return e.key == key; });
	return it == s->entries.rend() ? nullptr : &*it;
}

Config::Entry *Config::findEntry(Sections &sections, const std::string &section, const std::string &key) {
	return const_cast<Entry *>(findEntry(const_cast<const Sections &>(sections), section, key));
}

const Config::Entry *Config::lookup(const std::string &section, const std::string &key) const {
	const std::string s = sectionName(section), k = keyName(key);
	if (!s.empty() && !k.empty()) detail::tellRead(*this, s, k);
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
	const auto unread = [](const Entry &e) { return unreadLine(e.key, e.text); };
	std::list<std::string> names;
	for (const auto &section : mSections) {
		if (section.name.empty() || section.kind == Section::Kind::Lines) continue;
		const bool whole = section.kind == Section::Kind::Read && findSection(mSections, section.name) == &section &&
		                   std::none_of(section.entries.begin(), section.entries.end(), unread);
		if (!whole) addOnce(names, section.name);
	}
	return names;
}

std::list<std::string> Config::getUnreadHeadersNames() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::string> names;
	for (const auto &section : mSections)
		if (section.kind == Section::Kind::Unread && !section.name.empty()) addOnce(names, section.name);
	return names;
}

std::list<std::string> Config::getKeysNamesList(const std::string &section) const {
	std::lock_guard<std::mutex> guard(mMutex);
	const std::string name = sectionName(section);
	std::list<std::string> keys;
	for (const Sections *sections : {&mSections, &mFactorySections})
		if (const Section *s = findSection(*sections, name))
			for (const auto &entry : s->entries)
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
	Section *kept = findSection(mSections, s);
	if (!kept) return;
	// Every value it was given: an earlier one would be read in the place of the last.
	auto it = std::remove_if(kept->entries.begin(), kept->entries.end(), [&](const Entry &e) { return e.key == k; });
	if (it == kept->entries.end()) return;
	kept->entries.erase(it, kept->entries.end());
	mDirty = true;
}

bool Config::laterSection(size_t index, const std::string &name) const {
	return std::any_of(mSections.begin() + std::ptrdiff_t(index) + 1, mSections.end(),
	                   [&](const Section &s) { return s.kind == Section::Kind::Read && s.name == name; });
}

void Config::dropKnownLines(size_t index, bool keepHeader) {
	// A line the reader could not read stays, under its header: the program never knew it.
	auto &entries = mSections[index].entries;
	entries.erase(
	    std::remove_if(entries.begin(), entries.end(), [](const Entry &e) { return !unreadLine(e.key, e.text); }),
	    entries.end());
	if (entries.empty() && !keepHeader) mSections.erase(mSections.begin() + std::ptrdiff_t(index));
}

void Config::cleanSection(const std::string &section) {
	const std::string name = sectionName(section);
	std::lock_guard<std::mutex> guard(mMutex);
	const Section *first = findSection(mSections, name);
	if (!first) return;
	// A later section of the name was never read either, so it stays as written; the first keeps
	// its header while it does, or the later one would be read in its place.
	const size_t at = size_t(first - mSections.data());
	dropKnownLines(at, laterSection(at, name));
	mDirty = true;
}

void Config::renameSection(const std::string &from, const std::string &to) {
	const std::string source = sectionName(from), target = sectionName(to);
	if (source.empty() || target.empty() || source == target) return;
	std::lock_guard<std::mutex> guard(mMutex);
	const Section *found = findSection(mSections, source);
	if (!found) return;
	size_t at = size_t(found - mSections.data());
	Section moved = *found;
	const auto close = moved.header.find(']');
	moved.name = target;
	// A comment after the header stays on it.
	moved.header = close == std::string::npos ? std::string() : "[" + target + moved.header.substr(close);
	// Where it was, a later section of the old name stays unread behind a bare header of that name.
	if (laterSection(at, source))
		mSections[at] = {Section::Kind::Read, source, {}, {}};
	else
		mSections.erase(mSections.begin() + std::ptrdiff_t(at));
	// The section read under the new name goes but for the lines the reader could not read, which
	// stay as a later section of that name. The renamed one stays in its place, unless a section of
	// the new name would then come before it and be read instead: then it takes the place of the
	// one it replaces. A later section of that name stays as written, behind the one read.
	if (const Section *replaced = findSection(mSections, target)) {
		const size_t place = size_t(replaced - mSections.data());
		const size_t before = mSections.size();
		dropKnownLines(place, false);
		if (mSections.size() != before && place < at) --at;
		const bool earlier =
		    std::any_of(mSections.begin(), mSections.begin() + std::ptrdiff_t(at),
		                [&](const Section &s) { return s.kind == Section::Kind::Read && s.name == target; });
		if (earlier) at = place;
	}
	mSections.insert(mSections.begin() + std::ptrdiff_t(at), std::move(moved));
	mDirty = true;
}

int Config::loadFromXmlFile(const std::string &path) {
	QFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::ReadOnly)) return -1;
	return loadFromXmlString(file.readAll().toStdString());
}

int Config::loadFromXmlString(const std::string &text) {
	std::vector<DocumentEntry> entries;
	if (!readXml(text, entries)) return -1;
	merge(judged(std::move(entries)));
	return 0;
}

void Config::readString(const std::string &text) {
	merge(judged(readIni(text)));
	std::lock_guard<std::mutex> guard(mMutex);
	mDirty = true;
}

bool Config::readDocument(const std::string &text, std::vector<DocumentEntry> &entries) {
	entries.clear();
	const auto first = text.find_first_not_of(" \t\r\n");
	if (first == std::string::npos || text[first] != '<') {
		entries = judged(readIni(text));
		return true;
	}
	std::vector<DocumentEntry> read;
	if (!readXml(text, read)) return false;
	entries = judged(std::move(read));
	return true;
}

void Config::merge(const std::vector<DocumentEntry> &entries) {
	for (const DocumentEntry &entry : entries)
		setString(entry.section, entry.key, entry.value);
}

bool Config::readXml(const std::string &text, std::vector<DocumentEntry> &entries) {
	QXmlStreamReader xml(QByteArray::fromStdString(text));
	std::string section;
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement()) continue;
		if (xml.name() == QLatin1String("section")) {
			section = xml.attributes().value("name").toString().toStdString();
		} else if (xml.name() == QLatin1String("entry") && !section.empty()) {
			const std::string key = xml.attributes().value("name").toString().toStdString();
			const std::string value = xml.readElementText().trimmed().toStdString();
			if (!key.empty()) entries.push_back({section, key, value});
		}
	}
	if (!xml.hasError()) return true;
	entries.clear();
	return false;
}

std::vector<Config::DocumentEntry> Config::readIni(const std::string &text) {
	Sections read;
	logNotes("text", parseInto(text, read));
	// What the file reader would read of it: the entries of the first section of each name, in
	// order; its comments and the lines it could not read are no part of this file.
	std::vector<DocumentEntry> entries;
	for (const Section &section : read) {
		if (section.kind != Section::Kind::Read || findSection(read, section.name) != &section) continue;
		for (const Entry &entry : section.entries)
			if (!entry.key.empty()) entries.push_back({section.name, entry.key, entry.value});
	}
	return entries;
}

std::vector<Config::DocumentEntry> Config::judged(std::vector<DocumentEntry> entries) {
	// Each under its name as the file reader reads it (a padded name is that entry, and protected
	// as it), or left out.
	std::vector<DocumentEntry> kept;
	for (DocumentEntry &entry : entries) {
		const std::string section = sectionName(entry.section), key = keyName(entry.key);
		if (section.empty() || key.empty()) {
			LoggingService::get()->write("kestrova", LogLevel::Warning,
			                             "Configuration: refused the entry \"" + entry.key + "\" of section \"" +
			                                 entry.section + "\", a name the file cannot hold as it is read back");
			continue;
		}
		kept.push_back({section, key, std::move(entry.value)});
	}
	return kept;
}

std::string Config::dumpAsString() const {
	std::lock_guard<std::mutex> guard(mMutex);
	// With the line end the file had, and its byte-order mark.
	const std::string &end = mLayout.lineEnd;
	std::string out = mLayout.byteOrderMark ? "\xEF\xBB\xBF" : "";
	const auto line = [](const Entry &e) { return e.text.empty() && !e.key.empty() ? e.key + "=" + e.value : e.text; };
	for (const auto &section : mSections) {
		if (section.kind != Section::Kind::Lines)
			out += (section.header.empty() ? "[" + section.name + "]" : section.header) + end;
		for (const auto &entry : section.entries)
			out += line(entry) + end;
		// A blank line after a section's last entry; a line kept after it (a comment, most often
		// on the next section) stays where it was.
		const bool entryLast = section.entries.empty() || !section.entries.back().key.empty();
		if (section.kind == Section::Kind::Read && entryLast) out += end;
	}
	return out;
}

int Config::sync() {
	std::string path;
	{
		std::lock_guard<std::mutex> guard(mMutex);
		// A file that could not be read is never written over: what it holds is not known.
		if (mFailSync || !mRead) return -1;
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

bool Config::wasRead() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mRead;
}

StoreReadFault Config::getReadFault() const {
	std::lock_guard<std::mutex> guard(mMutex);
	return mReadFault;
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
