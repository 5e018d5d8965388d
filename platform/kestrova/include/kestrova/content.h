// A content of the telephony core: a file (a chat attachment, for instance) the core may keep
// encrypted on disk, or the text of a message.
#pragma once

#include <memory>
#include <string>

namespace kestrova {

class Content {
public:
	explicit Content(std::string filePath);
	// A text content ("text/plain").
	static std::shared_ptr<Content> createText(const std::string &utf8Text);

	bool isText() const;
	bool isFile() const;
	std::string getUtf8Text() const;

	// Path of the content's own file (possibly encrypted).
	std::string getFilePath() const;
	bool isFileEncrypted() const;
	// Writes a plain copy of the file into the temporary folder and returns its path; empty
	// when no copy could be made. The caller owns the copy.
	std::string exportPlainFile() const;

private:
	std::string mFilePath;
	std::string mText;
	bool mIsText = false;
};

} // namespace kestrova
