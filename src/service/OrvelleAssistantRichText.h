// Assistant replies, from Markdown to what the page shows: the reply's rich text, the web links
// and media it names, and its plain text. A reply can link only to secure web addresses: every
// other link is made inert, and images are never fetched but become their text.
#pragma once

#include <QTextDocument>
#include <QUrl>
#include <QVariantMap>

class OrvelleAssistantRichText {
public:
	// A document that reads nothing on a reply's behalf: no file, resource or network address.
	class Document : public QTextDocument {
	public:
		using QTextDocument::QTextDocument;

	protected:
		QVariant loadResource(int type, const QUrl &name) override;
	};

	// {"html", "links" (at most 16 of {"url", "host", "mediaUrl", "name", "kind"}), "plainText"}; a
	// link's host is the host and port it reaches in ASCII.
	static QVariantMap render(const QString &text);
	// The address when text is an https address with a host, no user information, no blank or
	// control character and at most 12000 units; else an empty URL.
	static QUrl webURL(const QString &text);
	// The canonical address of the service's public media that url names; else an empty URL.
	static QUrl mediaURL(const QUrl &url);
	// "image", "video", "audio" or "file": by the address's file suffix, else by words of hint.
	static QString kind(const QString &url, const QString &hint);
};
