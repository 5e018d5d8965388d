/*
 * Parses a Markdown reply into a local text document, walks its fragments once and returns the
 * resulting HTML, link list and plain text. The walk checks image sources and link addresses with
 * webURL, then looks for shared media with mediaURL. It only records the changes the document
 * needs, because editing while iterating would disturb the fragments. They are applied afterwards,
 * and HTML and plain text are exported last so that both show the result.
 */
#include "OrvelleAssistantRichText.h"

#include "service/Tovik7Endpoints.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVariantList>
#include <memory>

namespace {
constexpr int ReplyLimit = 80000;
constexpr int AddressLimit = 12000;
constexpr int LinkLimit = 16;
constexpr int NameLimit = 240;

// A change made once the walk is over: an image becomes its text, a refused link loses its anchor.
struct Edit {
	int position = 0;
	int length = 0;
	QString text;
	QString url;
	bool image = false;
};
} // namespace

QVariant OrvelleAssistantRichText::Document::loadResource(int, const QUrl &) {
	// A null image is returned instead of calling the base class, whose implementation can read
	// local files.
	return QVariant(QImage());
}

QUrl OrvelleAssistantRichText::webURL(const QString &text) {
	static const QRegularExpression Blank(QStringLiteral("[\\x00-\\x20\\x7f]"));
	// Checked on the raw text, before QUrl can normalize anything; the length counts UTF-16 units.
	if (text.size() > AddressLimit || Blank.match(text).hasMatch()) return {};
	const QUrl url(text, QUrl::StrictMode);
	if (!url.isValid() || url.scheme() != u"https" || url.host(QUrl::FullyDecoded).isEmpty() ||
	    !url.userInfo().isEmpty())
		return {};
	return url;
}

QUrl OrvelleAssistantRichText::mediaURL(const QUrl &url) {
	// \z accepts only the very end, whereas $ would also match before a final newline.
	static const QRegularExpression Media(QStringLiteral("^/(?:s/|editor/studio/public-media/)([a-f0-9]{32,128})\\z"));
	const QString host = Tovik7Endpoints::fromSettings().mediaHost;
	// Any explicit port is refused, even 443, since port(-1) gives -1 only when none is written.
	if (url.host(QUrl::FullyDecoded) != host || url.port(-1) != -1) return {};
	const QRegularExpressionMatch match = Media.match(url.path(QUrl::FullyDecoded));
	if (!match.hasMatch()) return {};
	// Rebuilt from the token alone, so query and fragment are dropped and the short /s/ form gives
	// the same address as the long one.
	return QUrl("https://" + host + "/editor/studio/public-media/" + match.captured(1), QUrl::TolerantMode);
}

QString OrvelleAssistantRichText::kind(const QString &url, const QString &hint) {
	static const QSet<QString> Images{"jpg", "jpeg", "png", "webp", "gif", "heic", "heif"};
	static const QSet<QString> Videos{"mp4", "mov", "webm", "m4v"};
	static const QSet<QString> Audio{"mp3", "m4a", "wav", "ogg"};
	// Taken from the path, so a query does not hide it: /a/clip.MP4?x=1 gives mp4 and thus video.
	const QString suffix = QFileInfo(QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded)).suffix().toLower();
	if (Images.contains(suffix)) return QStringLiteral("image");
	if (Videos.contains(suffix)) return QStringLiteral("video");
	if (Audio.contains(suffix)) return QStringLiteral("audio");
	static const QRegularExpression Video(QStringLiteral("\\b(video|movie|clip)\\b"),
	                                      QRegularExpression::CaseInsensitiveOption);
	static const QRegularExpression Image(QStringLiteral("\\b(image|photo|picture)\\b"),
	                                      QRegularExpression::CaseInsensitiveOption);
	// Video words win over image words: the hint "picture from the video" gives video. Only whole
	// words count, so "videos" matches neither pattern and gives file.
	if (Video.match(hint).hasMatch()) return QStringLiteral("video");
	if (Image.match(hint).hasMatch()) return QStringLiteral("image");
	return QStringLiteral("file");
}

QVariantMap OrvelleAssistantRichText::render(const QString &text) {
	Document document;
	QFont font;
	font.setPixelSize(15);
	document.setDefaultFont(font);
	// Raw HTML is never read: it shows as its literal text.
	document.setMarkdown(text.left(ReplyLimit), QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
	                                                                            QTextDocument::MarkdownNoHTML));

	QList<Edit> edits;
	QVariantList links;
	QSet<QString> listed;
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
		for (auto it = block.begin(); !it.atEnd(); ++it) {
			const QTextFragment fragment = it.fragment();
			if (!fragment.isValid()) continue;
			const QTextCharFormat format = fragment.charFormat();
			const bool image = format.isImageFormat();
			QString address;
			QString visible;
			if (image) {
				address = format.toImageFormat().name();
				visible = format.stringProperty(QTextFormat::ImageAltText);
				if (visible.isEmpty()) visible = QStringLiteral("Image");
			} else if (format.isAnchor()) {
				address = format.anchorHref();
				visible = fragment.text();
				if (visible.isEmpty()) visible = address;
			} else {
				continue;
			}
			const QUrl safe = webURL(address);
			// An image always needs an edit, a link only when its address was refused. This comes
			// before the duplicate and limit checks below, so refused links after the sixteenth
			// entry are made inert as well.
			if (image || safe.isEmpty())
				edits.prepend(
				    {fragment.position(), fragment.length(), visible, safe.isEmpty() ? QString() : address, image});
			if (safe.isEmpty()) continue;
			const QUrl media = mediaURL(safe);
			// Both forms of a shared media address count as one entry, named after its first
			// appearance.
			const QString key = media.isEmpty() ? safe.toString() : media.toString();
			if (listed.contains(key) || links.size() >= LinkLimit) continue;
			listed.insert(key);
			const bool shared = !media.isEmpty();
			// The host and port the link reaches, as the network reads them: an international name in
			// its ASCII form, never letters that only look like another host's.
			QUrl reached = safe;
			reached.setUserInfo({});
			links.append(QVariantMap{
			    {"url", safe.toString()},
			    {"host", reached.authority(QUrl::FullyEncoded)},
			    {"mediaUrl", shared ? media.toString() : QString()},
			    {"name", shared && visible == address ? QStringLiteral("Shared media") : visible.left(NameLimit)},
			    {"kind", shared  ? QStringLiteral("media")
			             : image ? QStringLiteral("image")
			                     : kind(safe.toString(), visible)}});
		}
	}

	// From the end of the document towards its start, so every position still holds.
	for (const Edit &edit : edits) {
		// An image of length 1 replaced by "Image" moves all later text by 4, which leaves the
		// edits still to come untouched, as they lie earlier.
		QTextCursor cursor(&document);
		cursor.setPosition(edit.position);
		cursor.setPosition(edit.position + edit.length, QTextCursor::KeepAnchor);
		QTextCharFormat format = cursor.charFormat();
		// Without clearing these, the inserted text would still carry the format of an image.
		format.setObjectType(QTextFormat::NoObject);
		format.clearProperty(QTextFormat::ImageName);
		format.setAnchor(!edit.url.isEmpty());
		format.setAnchorHref(edit.url);
		if (edit.image)
			cursor.insertText(edit.text, format);
		else
			cursor.setCharFormat(format);
	}
	return {{"html", document.toHtml()}, {"links", links}, {"plainText", document.toPlainText()}};
}
