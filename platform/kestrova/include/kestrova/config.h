// The configuration file: sections of keys in an INI-like text file, over an optional
// read-only factory file that supplies values the user file does not hold. A line the reader
// cannot read, and every comment, is written back as it stands, where it stood.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {

class Config {
public:
	// Reads path (when it exists) and factoryPath (when given and it exists).
	static std::shared_ptr<Config> newWithFactory(const std::string &path, const std::string &factoryPath);
	// A configuration held only in memory.
	static std::shared_ptr<Config> newEmpty();

	int getInt(const std::string &section, const std::string &key, int defaultValue) const;
	bool getBool(const std::string &section, const std::string &key, bool defaultValue) const;
	float getFloat(const std::string &section, const std::string &key, float defaultValue) const;
	std::string getString(const std::string &section, const std::string &key, const std::string &defaultValue) const;

	bool hasEntry(const std::string &section, const std::string &key) const;
	bool hasSection(const std::string &section) const;
	std::list<std::string> getSectionsNamesList() const;
	std::list<std::string> getKeysNamesList(const std::string &section) const;

	void setInt(const std::string &section, const std::string &key, int value);
	void setBool(const std::string &section, const std::string &key, bool value);
	void setFloat(const std::string &section, const std::string &key, float value);
	void setString(const std::string &section, const std::string &key, const std::string &value);

	void cleanEntry(const std::string &section, const std::string &key);
	// Drops the section, but for the lines of it the reader could not read.
	void cleanSection(const std::string &section);
	// Gives a section another name, in its place in the file; a section already of that name goes.
	void renameSection(const std::string &from, const std::string &to);
	// The sections that were not read whole: one with a line the reader could not read, and one
	// whose header it could not read (by the name that header seems to give), in file order.
	std::list<std::string> getUnreadSectionsNames() const;

	// A section's or key's name as the file reader reads it back (trimmed), or "" when no line
	// could hold it: empty, or holding a control character (a line break), "[" or "]"; a key also
	// when it holds "=" or begins as a comment does. Every name of this class passes through them.
	static std::string sectionName(const std::string &name);
	static std::string keyName(const std::string &name);

	// Merges <config><section name=".."><entry name="..">value</entry></section></config>.
	// Returns 0, or -1 when the file cannot be read or parsed (nothing is merged then).
	int loadFromXmlFile(const std::string &path);
	// The same from XML text.
	int loadFromXmlString(const std::string &text);
	// Parses INI text into this configuration (entries of the text replace existing ones).
	void readString(const std::string &text);
	std::string dumpAsString() const;

	// Writes the user file; 0 on success, -1 when it cannot be written.
	int sync();
	bool isDirty() const;
	std::string getPath() const;
	std::string getFactoryPath() const;

	// Test side: makes every following sync() fail until cleared.
	void simulateSyncFailure(bool fail);
	// Test side: how many entries were written (set…) since creation, changed or not.
	size_t getWriteCount() const;

private:
	// A line of a section: an entry, or (with no key) a line kept as it stands in text.
	struct Entry {
		std::string key;
		std::string value;
		std::string text;
		// For a line kept: the key of an entry it repeats, which the first one of decides.
		std::string repeats;
	};
	struct Section {
		enum class Kind { Lines, Read, Unread };
		Kind kind = Kind::Read;
		// Read: its name; Unread: the name its header seems to give; Lines: "".
		std::string name;
		// The header line as it stood in the file; "" for a section made since.
		std::string header;
		// A line under it could not be read.
		bool whole = true;
		std::vector<Entry> entries;
	};
	using Sections = std::vector<Section>;

	// What the reader could not read, as line numbers, for the log.
	struct ParseNotes {
		std::vector<size_t> unreadLines, unreadHeaders, repeatedEntries;
	};
	static ParseNotes parseInto(const std::string &text, Sections &sections);
	static void logNotes(const std::string &path, const ParseNotes &notes);
	static Section *findSection(Sections &sections, const std::string &name);
	static const Section *findSection(const Sections &sections, const std::string &name);
	// The section of that name, added at the end when missing.
	static Section &sectionOf(Sections &sections, const std::string &name);
	// Sets the entry that is read; a missing one goes after the last entry of the first section of
	// that name (added at the end when missing).
	static void put(Sections &sections, const std::string &section, const std::string &key, const std::string &value);
	static const Entry *findEntry(const Sections &sections, const std::string &section, const std::string &key);
	static Entry *findEntry(Sections &sections, const std::string &section, const std::string &key);
	const Entry *lookup(const std::string &section, const std::string &key) const;
	void setRaw(const std::string &section, const std::string &key, const std::string &value);

	mutable std::mutex mMutex;
	std::string mPath;
	std::string mFactoryPath;
	Sections mSections;
	Sections mFactorySections;
	bool mDirty = false;
	bool mFailSync = false;
	size_t mWrites = 0;
};

} // namespace kestrova
