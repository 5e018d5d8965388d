#include "kestrova/config.h"
#include "text.h"

#include <QFile>
#include <QSaveFile>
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
	if (!path.empty()) parseInto(readFile(path), config->mSections);
	if (!factoryPath.empty()) parseInto(readFile(factoryPath), config->mFactorySections);
	return config;
}

std::shared_ptr<Config> Config::newEmpty() {
	return std::make_shared<Config>();
}

void Config::parseInto(const std::string &text, Sections &sections) {
	std::istringstream in(text);
	std::string line;
	Section *current = nullptr;
	while (std::getline(in, line)) {
		line = trim(line);
		if (line.empty() || line[0] == '#' || line[0] == ';') continue;
		if (line.front() == '[') {
			const auto close = line.find(']');
			if (close == std::string::npos) continue;
			current = &sectionOf(sections, trim(line.substr(1, close - 1)));
			continue;
		}
		const auto eq = line.find('=');
		if (!current || eq == std::string::npos) continue;
		const std::string key = trim(line.substr(0, eq));
		const std::string value = trim(line.substr(eq + 1));
		if (!key.empty()) put(*current, key, value);
	}
}

Config::Section *Config::findSection(Sections &sections, const std::string &name) {
	return const_cast<Section *>(findSection(const_cast<const Sections &>(sections), name));
}

Config::Section &Config::sectionOf(Sections &sections, const std::string &name) {
	if (Section *found = findSection(sections, name)) return *found;
	sections.push_back({name, {}});
	return sections.back();
}

void Config::put(Section &section, const std::string &key, const std::string &value) {
	auto it =
	    std::find_if(section.entries.begin(), section.entries.end(), [&](const Entry &e) { return e.key == key; });
	if (it == section.entries.end())
		section.entries.push_back({key, value});
	else
		it->value = value;
}

const Config::Section *Config::findSection(const Sections &sections, const std::string &name) {
	auto it = std::find_if(sections.begin(), sections.end(), [&](const Section &s) { return s.name == name; });
	return it == sections.end() ? nullptr : &*it;
}

const Config::Entry *Config::findEntry(const Sections &sections, const std::string &section, const std::string &key) {
	const Section *s = findSection(sections, section);
	if (!s) return nullptr;
	auto it = std::find_if(s->entries.begin(), s->entries.end(), [&](const Entry &e) { return e.key == key; });
	return it == s->entries.end() ? nullptr : &*it;
}

const Config::Entry *Config::lookup(const std::string &section, const std::string &key) const {
	if (const Entry *entry = findEntry(mSections, section, key)) return entry;
	return findEntry(mFactorySections, section, key);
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
	return findSection(mSections, section) || findSection(mFactorySections, section);
}

std::list<std::string> Config::getSectionsNamesList() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::string> names;
	for (const auto &section : mSections)
		names.push_back(section.name);
	for (const auto &section : mFactorySections)
		if (!findSection(mSections, section.name)) names.push_back(section.name);
	return names;
}

std::list<std::string> Config::getKeysNamesList(const std::string &section) const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::list<std::string> keys;
	if (const Section *s = findSection(mSections, section))
		for (const auto &entry : s->entries)
			keys.push_back(entry.key);
	if (const Section *s = findSection(mFactorySections, section))
		for (const auto &entry : s->entries)
			if (std::find(keys.begin(), keys.end(), entry.key) == keys.end()) keys.push_back(entry.key);
	return keys;
}

void Config::setRaw(const std::string &section, const std::string &key, const std::string &value) {
	std::lock_guard<std::mutex> guard(mMutex);
	put(sectionOf(mSections, section), key, value);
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
	std::lock_guard<std::mutex> guard(mMutex);
	Section *s = findSection(mSections, section);
	if (!s) return;
	auto it = std::remove_if(s->entries.begin(), s->entries.end(), [&](const Entry &e) { return e.key == key; });
	if (it != s->entries.end()) {
		s->entries.erase(it, s->entries.end());
		mDirty = true;
	}
}

void Config::cleanSection(const std::string &section) {
	std::lock_guard<std::mutex> guard(mMutex);
	auto it = std::remove_if(mSections.begin(), mSections.end(), [&](const Section &s) { return s.name == section; });
	if (it != mSections.end()) {
		mSections.erase(it, mSections.end());
		mDirty = true;
	}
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
	for (const auto &[s, k, v] : entries)
		setString(s, k, v);
	return 0;
}

void Config::readString(const std::string &text) {
	std::lock_guard<std::mutex> guard(mMutex);
	parseInto(text, mSections);
	mDirty = true;
}

std::string Config::dumpAsString() const {
	std::lock_guard<std::mutex> guard(mMutex);
	std::string out;
	for (const auto &section : mSections) {
		out += "[" + section.name + "]\n";
		for (const auto &entry : section.entries)
			out += entry.key + "=" + entry.value + "\n";
		out += "\n";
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
	const std::string content = dumpAsString();
	QSaveFile file(QString::fromStdString(path));
	if (!file.open(QIODevice::WriteOnly)) return -1;
	if (file.write(content.data(), qint64(content.size())) != qint64(content.size())) return -1;
	// The file holds credentials.
	file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	if (!file.commit()) return -1;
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
