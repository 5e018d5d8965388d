/*
 * Describes attachment links and chosen files for display, and decides from scheme, host and port
 * which addresses a request may go to. parse splits a message's files into entries and passes each
 * to describe, which refuses what it cannot show by returning an empty map. The address checks
 * build on each other: serviceLink and uploadTarget start from remoteLink, and allowRedirect and
 * serviceLink share objectStoreHost. No state is kept between calls.
 */
#include "Tovik7Media.h"

#include "service/Tovik7AttachmentImageProvider.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrlQuery>
#include <algorithm>

namespace {
constexpr qint64 MiB = 1048576;

// A size below 1 gives an empty text, so an unknown size shows nothing. 1048575 still reads "1024
// KB", 1048576 is the first to read "1.0 MB", and 1572864 reads "1.5 MB".
QString sizeText(qint64 size) {
	if (size < 1) return {};
	if (size >= MiB) return QString::number(double(size) / MiB, 'f', 1) + QStringLiteral(" MB");
	// Rounded up, so that a file of one byte reads "1 KB" and not "0 KB": (1 + 1023) / 1024 is 1,
	// and 1025 bytes give 2.
	return QString::number((size + 1023) / 1024) + QStringLiteral(" KB");
}

QString kindOf(const QString &mimeType) {
	// The "/" belongs to the match: "image/png" is an image, while "application/pdf" or an empty
	// type falls through to "file".
	for (const char *kind : {"image", "video", "audio"})
		if (mimeType.startsWith(QLatin1String(kind) + '/')) return QString::fromLatin1(kind);
	return QStringLiteral("file");
}
} // namespace

// "a.tar.gz" gives "gz", and a name that ends in "." gives an empty text, as one without a dot
// does.
QString Tovik7Media::suffix(const QString &name) {
	const qsizetype dot = name.lastIndexOf('.');
	return dot < 0 ? QString() : name.mid(dot + 1);
}

QVariantMap Tovik7Media::describe(const QUrl &url, bool allowLocal) {
	if (!url.isValid()) return {};
	const bool local = url.isLocalFile();
	const QUrlQuery query(url);
	QString name;
	QString extension;
	qint64 size = 0;
	if (local) {
		if (!allowLocal) return {};
		const QFileInfo info(url.toLocalFile());
		name = info.fileName();
		extension = suffix(name);
		size = info.size();
	} else {
		if (!remoteLink(url)) return {};
		// A remote link carries its own description in the query items ffName, ffExt, ffSize and
		// ffType; each may be missing and has its fallback below.
		name = query.queryItemValue("ffName", QUrl::FullyDecoded);
		extension = query.queryItemValue("ffExt", QUrl::FullyDecoded);
		bool ok = false;
		size = query.queryItemValue("ffSize").toLongLong(&ok);
		if (!ok) size = 0;
	}
	// The order matters: the path's last segment stands in for a missing name, the name then
	// yields a missing extension, and a known extension is added to a name that lacks it. "scan"
	// with "pdf" becomes "scan.pdf", while "Scan.PDF" stays as it is.
	if (name.isEmpty()) name = url.fileName(QUrl::FullyDecoded);
	if (extension.isEmpty()) extension = suffix(name);
	if (!extension.isEmpty() && !name.endsWith('.' + extension, Qt::CaseInsensitive)) name += '.' + extension;
	if (name.isEmpty()) name = QStringLiteral("Attachment");

	QString mimeType = query.queryItemValue("ffType", QUrl::FullyDecoded);
	// Matched by extension alone, so the content is never opened and a remote name works as well
	// as a local one.
	if (mimeType.isEmpty()) mimeType = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();

	const QString encoded = url.toString(QUrl::FullyEncoded);
	QString fetch = encoded;
	if (!local) {
		qsizetype cut = encoded.indexOf(QLatin1String("&ffName="));
		if (cut < 0) cut = encoded.indexOf(QLatin1String("?ffName="));
		if (cut >= 0) fetch.truncate(cut);
	}
	// A remote picture is shown through the attachment provider, never fetched by the engine itself.
	const QString image = local ? encoded : Tovik7AttachmentImageProvider::source(QUrl(fetch, QUrl::StrictMode));
	return {{"url", fetch},         {"originalUrl", encoded},     {"name", name},   {"kind", kindOf(mimeType)},
	        {"mimeType", mimeType}, {"sizeText", sizeText(size)}, {"local", local}, {"image", image}};
}

QVariantList Tovik7Media::parse(const QVariant &files) {
	QStringList entries;
	if (files.metaType().id() == QMetaType::QString) {
		const QString text = files.toString().trimmed();
		const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
		if (document.isArray()) {
			for (const QJsonValue &value : document.array())
				entries << value.toVariant().toString();
		} else if (!text.startsWith('[')) {
			// Reached by plain text alone: a text that begins with "[" but is no valid JSON array
			// gives no entries, rather than broken pieces of JSON.
			for (const QString &piece : text.split(',', Qt::SkipEmptyParts))
				entries << piece.trimmed();
		}
	} else {
		for (const QVariant &value : files.toList())
			entries << value.toString();
	}
	QVariantList descriptions;
	for (const QString &entry : std::as_const(entries)) {
		// allowLocal is false, so a received message cannot have a file of this computer
		// described.
		const QVariantMap description = describe(QUrl(entry), false);
		if (!description.isEmpty()) descriptions << description;
	}
	return descriptions;
}

QString Tovik7Media::safeName(const QString &name, qsizetype maxBytes) {
	return FileNameLimit::safeName(name, maxBytes);
}

bool Tovik7Media::openable(const QString &name) {
	static const QStringList previewable{"jpg",  "jpeg", "png",  "gif", "webp", "heic", "heif", "tif",
	                                     "tiff", "bmp",  "mp4",  "mov", "m4v",  "mp3",  "m4a",  "wav",
	                                     "aac",  "ogg",  "flac", "pdf", "txt",  "csv",  "log"};
	// Lower-cased to fit the list, so "Photo.JPG" counts; a name without a suffix looks up the
	// empty text, which is not listed.
	return previewable.contains(suffix(name).toLower());
}

bool Tovik7Media::allowRedirect(const QUrl &start, const QUrl &next, const Tovik7Endpoints &endpoints) {
	if (!next.isValid() || next.scheme() != QLatin1String("https") || !next.userInfo().isEmpty() ||
	    next.host().isEmpty() || next.port(443) != 443)
		return false;
	// The scheme's default port is filled in on both sides, so a start without a port equals one
	// with 443, while a start on 8443 fails here, next being on 443 already.
	if (start.scheme() == QLatin1String("https") && start.host().compare(next.host(), Qt::CaseInsensitive) == 0 &&
	    start.port(443) == next.port(443))
		return true;
	const QString from = start.host().toLower();
	const QString domain = endpoints.domain.toLower();
	// The dot before the domain keeps look-alikes out: with "example.com", "files.example.com"
	// passes and "notexample.com" does not. An empty domain must be refused first, as it names no
	// host to trust.
	if (domain.isEmpty() || (from != domain && !from.endsWith('.' + domain))) return false;
	return objectStoreHost(next.host(), endpoints);
}

bool Tovik7Media::objectStoreHost(const QString &host, const Tovik7Endpoints &endpoints) {
	const QString store = endpoints.storageDomain.toLower();
	if (store.isEmpty()) return false;
	// With the store "example.net", "s3.eu-1.example.net" and "docs.s3.eu-1.example.net" match;
	// "s3.example.net" lacks the region and "xs3.eu-1.example.net" the dot before "s3". The
	// store's name is escaped so that its dots match dots alone.
	const QRegularExpression pattern("^(?:[a-z0-9][a-z0-9.-]*\\.)?s3\\.[a-z0-9-]+\\." +
	                                     QRegularExpression::escape(store) + '$',
	                                 QRegularExpression::CaseInsensitiveOption);
	return pattern.match(host).hasMatch();
}

bool Tovik7Media::serviceLink(const QUrl &url, const Tovik7Endpoints &endpoints) {
	if (!remoteLink(url) || url.port(443) != 443) return false;
	return endpoints.trusted(url, QStringLiteral("https")) || objectStoreHost(url.host(), endpoints);
}

// The port is left open here; callers that need 443 test it themselves.
bool Tovik7Media::remoteLink(const QUrl &url) {
	return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool Tovik7Media::uploadTarget(const QUrl &url) {
	return remoteLink(url) && url.port(443) == 443;
}

// Tab counts as a control character too and is refused; an empty value passes.
bool Tovik7Media::headerValue(const QString &value) {
	return std::none_of(value.cbegin(), value.cend(),
	                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QNetworkRequest Tovik7Media::isolatedRequest(const QUrl &url, int timeoutMs) {
	QNetworkRequest request(url);
	if (timeoutMs > 0) request.setTransferTimeout(timeoutMs);
	// With the manual policy a redirect comes back as an ordinary reply, so the caller can put its
	// target to a check such as allowRedirect before any second request goes out.
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
	request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
	request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
	request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
	return request;
}
