// A content of the telephony core: a file (a chat attachment, for instance) the core may keep
// encrypted on disk.
#pragma once

#include <memory>
#include <string>

namespace kestrova {

class Content {
public:
	explicit Content(std::string filePath);

	// Path of the content's own file (possibly encrypted).
	std::string getFilePath() const;
	bool isFileEncrypted() const;
	// Writes a plain copy of the file into the temporary folder and returns its path; empty
	// when no copy could be made. The caller owns the copy.
	std::string exportPlainFile() const;

private:
	std::string mFilePath;
};

} // namespace kestrova
