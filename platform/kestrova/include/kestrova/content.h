// A content of the telephony core: a file (a chat attachment, for instance) the core may keep
// encrypted on disk, the text of a message, a voice recording, a file announced for download, a
// meeting invitation or a multipart of several of them.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace kestrova {

class ConferenceInfo;

class Content {
public:
	explicit Content(std::string filePath);
	// A text content ("text/plain").
	static std::shared_ptr<Content> createText(const std::string &utf8Text);
	// A voice message recorded into filePath, durationMs long.
	static std::shared_ptr<Content> createVoiceRecording(const std::string &filePath, int durationMs);
	// A file offered for download, not on disk yet.
	static std::shared_ptr<Content> createFileTransfer(const std::string &name);
	// The iCalendar invitation to a meeting (Factory::createConferenceInfoFromIcalendarContent
	// reads it back; a null meeting makes an invitation that cannot be read).
	static std::shared_ptr<Content> createIcalendar(std::shared_ptr<ConferenceInfo> meeting);
	static std::shared_ptr<Content> createMultipart(std::list<std::shared_ptr<Content>> parts);

	// A copy with the same kind and fields (a forwarded message carries copies).
	std::shared_ptr<Content> clone() const;

	bool isText() const;
	// A file on disk (a voice recording is one too); a file offered for download is one only
	// once it was downloaded.
	bool isFile() const;
	bool isFileTransfer() const;
	bool isVoiceRecording() const;
	bool isIcalendar() const;
	bool isMultipart() const;
	std::string getUtf8Text() const;
	// The file's name: the last part of its path, or the name of a file offered for download.
	std::string getName() const;
	// Milliseconds of a voice recording; 0 for any other content.
	int getFileDuration() const;
	std::list<std::shared_ptr<Content>> getParts() const;

	// What a content describes, as set by the one who made it (Core::createContent).
	std::string getType() const;
	void setType(const std::string &type);
	std::string getSubtype() const;
	void setSubtype(const std::string &subtype);
	void setName(const std::string &name);
	// Bytes: the size set, else the size of the content's file.
	size_t getSize() const;
	void setSize(size_t size);
	size_t getFileSize() const;

	// Path of the content's own file (possibly encrypted); for a file offered for download, where
	// ChatMessage::downloadContent writes it.
	std::string getFilePath() const;
	void setFilePath(const std::string &filePath);
	bool isFileEncrypted() const;
	// Writes a plain copy of the file into the temporary folder and returns its path; empty
	// when no copy could be made. The caller owns the copy.
	std::string exportPlainFile() const;

private:
	friend class Factory;
	friend class ChatMessage;
	friend struct ChatMessageAccess;
	friend struct ContentAccess;

	std::string mFilePath;
	std::string mText;
	std::string mName;
	std::string mType;
	std::string mSubtype;
	size_t mSize = 0;
	std::string mServerKey; // where the file server keeps a file offered for download
	bool mIsText = false;
	bool mIsFileTransfer = false;
	bool mIsIcalendar = false;
	int mVoiceDurationMs = -1; // -1: not a voice recording
	std::shared_ptr<ConferenceInfo> mMeeting;
	std::list<std::shared_ptr<Content>> mParts;
	bool mIsMultipart = false;
};

} // namespace kestrova
