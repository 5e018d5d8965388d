// What the messaging page knows of an attachment link or a chosen file: its description for
// display, safe local names, the types a preview may open, and which redirects a download may
// follow. Pure functions of their arguments (describe reads a local file's size).
#pragma once

#include "service/Tovik7Endpoints.h"
#include "tool/file/FileNameLimit.h"

#include <QNetworkRequest>
#include <QUrl>
#include <QVariant>

class Tovik7Media {
public:
	// The largest attachment a download or a local copy moves, and the upload limit per file.
	static constexpr qint64 DownloadLimit = 52428800;
	static constexpr qint64 UploadLimit = 20971520;

	// {"url", "originalUrl", "name", "kind", "mimeType", "sizeText", "local", "image"}; empty when
	// the URL is not an attachment: not https, no host, user information, or a local file unless
	// allowLocal. "image" is the source a picture is shown from: the local file, or the attachment
	// provider's source of a link on the service's own hosts (empty for one elsewhere).
	static QVariantMap describe(const QUrl &url, bool allowLocal);
	// The descriptions of a message's "files": a JSON array text, a comma-separated text or a
	// list. Entries that are not remote https attachments are left out.
	static QVariantList parse(const QVariant &files);
	// The local name of a received attachment: the one rule of every received name,
	// FileNameLimit::safeName.
	static QString safeName(const QString &name, qsizetype maxBytes = FileNameLimit::NameBytes);
	// Whether a preview may hand the file to the system's default application.
	static bool openable(const QString &name);
	// Whether a download first requested at start may follow a redirect to next: to https on
	// port 443 of the same host, or from the service's hosts to the object store's.
	static bool allowRedirect(const QUrl &start, const QUrl &next,
	                          const Tovik7Endpoints &endpoints = Tovik7Endpoints::fromSettings());
	// Whether host is one of the object store's: "[<bucket>.]s3.<region>.<storage domain>".
	static bool objectStoreHost(const QString &host,
	                            const Tovik7Endpoints &endpoints = Tovik7Endpoints::fromSettings());
	// A link the service may hand out or accept: valid, https, a host, no user information.
	static bool remoteLink(const QUrl &url);
	// A remote link on the service's own hosts, port 443: its domain or a sub-domain, or the
	// object store. Only such a link is fetched without a click.
	static bool serviceLink(const QUrl &url, const Tovik7Endpoints &endpoints = Tovik7Endpoints::fromSettings());
	// A pre-signed address a file may be sent to: a remote link on port 443.
	static bool uploadTarget(const QUrl &url);
	// A header value the server hands over that may go into a request as it is: no control
	// characters (a line break would add headers of the server's choosing).
	static bool headerValue(const QString &value);
	// The text after the last "." of name; empty without one.
	static QString suffix(const QString &name);
	// A request that carries nothing of the client's session (no cookies, sent or kept, and no
	// credentials of earlier requests) and leaves redirects to its caller; timeoutMs 0 keeps the
	// network's own limit.
	static QNetworkRequest isolatedRequest(const QUrl &url, int timeoutMs);
};
