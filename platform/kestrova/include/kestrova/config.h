// The configuration file: sections of keys in an INI-like text file, over an optional
// read-only factory file that supplies values the user file does not hold. A line the reader
// cannot read, and every comment, is written back as it stands, where it stood.
//
// How the file reads (as every earlier version read it):
// - "\n", "\r\n" and "\r" each end a line; a byte-order mark before the first line is none of it.
// - A line beginning with "[" is a header: the section's name is what stands before its first
//   "]", trimmed; whatever follows that "]" (a comment) is no part of it. A header without "]"
//   starts no section: its lines are not read.
// - "key=value", both trimmed; a line beginning with "#" or ";" is a comment.
// - A key given twice in a section: the later value is read.
// - Two sections of one name: the first is read; the later one is kept as it stands, unread.
#pragma once

#include "kestrova/enums.h"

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
	// Drops the section read under that name, but for the lines of it the reader could not read; a
	// later section of the name stays as written (and the first keeps its header while it does).
	void cleanSection(const std::string &section);
	// Gives the section read under one name another. The section read under the new name goes but
	// for the lines the reader could not read (left as a later section of the name); the renamed
	// one stays in its place, or takes the place of the one it replaces where a section of the new
	// name would otherwise come first. Every other section stays as written: a later one of either
	// name stays unread behind the one read (a bare header of the old name is left for that).
	void renameSection(const std::string &from, const std::string &to);
	// The sections not read whole, in file order: one with a line the reader could not read, a
	// later section of a name given before (kept unread), and one whose header the reader could
	// not read (by the name that header seems to give). What is made from them elsewhere waits.
	std::list<std::string> getUnreadSectionsNames() const;
	// Of those, the names that headers the reader could not read seem to give: no line under such
	// a header was read.
	std::list<std::string> getUnreadHeadersNames() const;

	// A section's or key's name as the file reader reads it back (trimmed), or "" when no line
	// could hold it: empty, or holding a control character (a line break); a section also when
	// it holds "]"; a key when it holds "=" or begins as a header or a comment does. Every name of
	// this class passes through them.
	static std::string sectionName(const std::string &name);
	static std::string keyName(const std::string &name);

	// An entry a document sets, under the names the file reader reads back.
	struct DocumentEntry {
		std::string section;
		std::string key;
		std::string value;
	};
	// The entries of a provisioning document, in its order, as a merge takes them: XML
	// (<config><section name=".."><entry name="..">value</entry></section></config>) when its
	// first character past blanks is "<", otherwise INI text read as this file is read. A name no
	// line could hold is left out. False when the XML cannot be parsed (no entries then).
	static bool readDocument(const std::string &text, std::vector<DocumentEntry> &entries);
	// Sets each entry, in order (a later one of the same name wins, as in the file).
	void merge(const std::vector<DocumentEntry> &entries);

	// Merges an XML document. Returns 0, or -1 when the file cannot be read or parsed (nothing
	// is merged then).
	int loadFromXmlFile(const std::string &path);
	// The same from XML text.
	int loadFromXmlString(const std::string &text);
	// Merges INI text (entries of the text replace existing ones).
	void readString(const std::string &text);
	std::string dumpAsString() const;

	// Whether the user file could be read as this configuration was made (an absent one counts as
	// read). One that exists but could not be read (no permission to read it, a folder in its
	// place) is kept as it is: sync() never writes it, and what changes stays in memory.
	bool wasRead() const;
	// Why it could not be read: InUse (not readable now, no permission to read it) or NotAFile.
	StoreReadFault getReadFault() const;
	// Writes the user file; 0 on success, -1 when it cannot be written or was not read.
	int sync();
	bool isDirty() const;
	std::string getPath() const;
	std::string getFactoryPath() const;

	// Test side: makes every following sync() fail until cleared.
	void simulateSyncFailure(bool fail);
	// Test side: how many entries were written (set…) since creation, changed or not.
	size_t getWriteCount() const;

private:
	// A line of a section: an entry, or (with no key) a line kept as it stands in text. An entry
	// read keeps its line in text until its value changes.
	struct Entry {
		std::string key;
		std::string value;
		std::string text;
	};
	struct Section {
		enum class Kind { Lines, Read, Unread };
		Kind kind = Kind::Read;
		// Read: its name; Unread: the name its header seems to give; Lines: "".
		std::string name;
		// The header line as it stood in the file; "" for a section made since.
		std::string header;
		std::vector<Entry> entries;
	};
	using Sections = std::vector<Section>;
	// How a file was written: its line end, and whether it began with a byte-order mark.
	struct Layout {
		std::string lineEnd = "\n";
		bool byteOrderMark = false;
	};

	// What the reader could not read, as line numbers, for the log.
	struct ParseNotes {
		std::vector<size_t> unreadLines, unreadHeaders, repeatedSections;
	};
	static ParseNotes parseInto(const std::string &text, Sections &sections, Layout *layout = nullptr);
	// A document's entries as it names them; false when the XML cannot be parsed.
	static bool readXml(const std::string &text, std::vector<DocumentEntry> &entries);
	static std::vector<DocumentEntry> readIni(const std::string &text);
	// The entries under the names the reader reads back; one no line could hold left out.
	static std::vector<DocumentEntry> judged(std::vector<DocumentEntry> entries);
	static void logNotes(const std::string &path, const ParseNotes &notes);
	// The section of that name that is read: the first one.
	static Section *findSection(Sections &sections, const std::string &name);
	static const Section *findSection(const Sections &sections, const std::string &name);
	// The section of that name, added at the end when missing.
	static Section &sectionOf(Sections &sections, const std::string &name);
	// Sets the entry that is read (the last of its key in the section that is read); a missing one
	// goes after the last entry of that section (added at the end when missing).
	static void put(Sections &sections, const std::string &section, const std::string &key, const std::string &value);
	static const Entry *findEntry(const Sections &sections, const std::string &section, const std::string &key);
	// Whether a section read under that name follows the one at index; mMutex held.
	bool laterSection(size_t index, const std::string &name) const;
	// Drops the lines the reader read from the section at index, and the section when nothing is left
	// of it, unless its header is kept; mMutex held.
	void dropKnownLines(size_t index, bool keepHeader);
	static Entry *findEntry(Sections &sections, const std::string &section, const std::string &key);
	const Entry *lookup(const std::string &section, const std::string &key) const;
	void setRaw(const std::string &section, const std::string &key, const std::string &value);

	mutable std::mutex mMutex;
	std::string mPath;
	std::string mFactoryPath;
	Sections mSections;
	Sections mFactorySections;
	Layout mLayout;
	bool mRead = true;
	StoreReadFault mReadFault = StoreReadFault::InUse;
	bool mDirty = false;
	bool mFailSync = false;
	size_t mWrites = 0;
};

} // namespace kestrova
