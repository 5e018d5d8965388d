// The UI-facing utility singleton ("UtilsCpp" in QML): static functions without state, split
// by topic across Utils*.cpp.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <string>

class Utils : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit Utils(QObject *parent = nullptr);

	// Log prefix of the static functions: "[Utils]: %1".
	static QString sLog();

	// Text passed to and received from the telephony core (UTF-8).
	static std::string appStringToCoreString(const QString &text);
	static QString coreStringToAppString(const std::string &text);

	// Style colours, icons and presence (UtilsStyle.cpp). Read by name from the style
	// singletons DefaultStyle and AppIcons through the application's QML engine; UI thread.
	// Invalid colour / empty URL for a member the style does not have (or without an engine).
	static QColor getDefaultStyleColor(const QString &name);
	static QUrl getAppIcon(const QString &name);
	// Undefined and unknown presences are fully transparent (not invalid) with no icon and no text.
	Q_INVOKABLE static QColor getPresenceColor(KestrovaEnums::Presence presence);
	Q_INVOKABLE static QColor getPresenceBackgroundColor(KestrovaEnums::Presence presence);
	Q_INVOKABLE static QUrl getPresenceIcon(KestrovaEnums::Presence presence);
	Q_INVOKABLE static QString getPresenceStatus(KestrovaEnums::Presence presence);
	static QUrl getRegistrationStateIcon(KestrovaEnums::RegistrationState state);
	// Renders an SVG icon ("image://internal/<file>" or a path) at `size` into a PNG of the
	// user's cache folder, one file per icon and size, and answers its path (empty when the SVG
	// cannot be read). An existing file of that icon and size is reused.
	static QString getIconAsPng(const QString &path, const QSize &size);

	// Rich text (UtilsText.cpp).
	// Plain text made safe for the rich-text items: "&", "<", ">", quotes as entities (an
	// invisible separator before "<" and ">") and line feeds as "<br>".
	static QString escapeRichText(const QString &text);
	// The hook for emoji in displayed texts: answers the text unchanged.
	Q_INVOKABLE static QString encodeEmojiToQmlRichFormat(const QString &body);
	// `text` as rich text (escaped as escapeRichText does) with every case-insensitive occurrence
	// of the plain text `part` in bold, in the text's own letter case, left to right without
	// overlap. The search runs on the plain text, so it can never match inside markup.
	Q_INVOKABLE static QString boldTextPart(const QString &text, const QString &part);
	// True when every code point above U+0020 is emoji (false for the empty text).
	Q_INVOKABLE static bool isOnlyEmojis(const QString &text);
	// Membership of one code point in the emoji ranges; no allocation.
	static bool codepointIsEmoji(uint codePoint);

	DECLARE_ABSTRACT_OBJECT
};
