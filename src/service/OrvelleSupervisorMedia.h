// What the Assistant's attachments trust of the service: the status of an upload and each upload
// ticket must match the draft the client made itself, a download link must be a short-lived,
// signed link into the object store under this very attachment's path, and a file's type comes
// from the extensions the Assistant accepts. Pure functions of their arguments and the clock.
#pragma once

#include <QJsonObject>
#include <QString>

class OrvelleSupervisorMedia {
public:
	static constexpr qint64 PartSize = 8388608;

	// A status reply ("start", "status", "complete", "abort") describes the draft's upload, with a
	// consistent list of uploaded parts.
	static bool status(const QJsonObject &reply, const QJsonObject &draft);
	// An upload ticket for part partNumber of the draft: its size, MD5, exact headers and a
	// pre-signed URL of the draft's object, signed for that part and valid for at most 600 s.
	// nowMs < 0 reads the clock.
	static bool ticket(const QJsonObject &ticket, const QJsonObject &draft, int partNumber, const QString &originHost,
	                   qint64 nowMs = -1);
	// The "download" reply's link may be fetched for attachment id of the service at serviceHost.
	static bool download(const QJsonObject &reply, const QString &id, const QString &serviceHost, qint64 nowMs = -1);
	// The MIME type of the name's extension among those the Assistant accepts; empty otherwise.
	static QString mime(const QString &name);
	// The local audio or video file at path begins as the container its extension names (an MP3
	// after its ID3 tag). A playlist or a streaming manifest named so is none: a player given one
	// would fetch every address it lists.
	static bool playable(const QString &path);
};
