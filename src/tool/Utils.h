// The UI-facing utility singleton ("UtilsCpp" in QML): static functions without state, split
// by topic across Utils*.cpp.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <string>

class QQuickWindow;

class Utils : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit Utils(QObject *parent = nullptr);

	// Log prefix of the static functions: "[Utils]: %1".
	static QString sLog();

	// Text passed to and received from the telephony core (UTF-8).
	static std::string appStringToCoreString(const QString &text);
	static QString coreStringToAppString(const std::string &text);

	// Files, media types and checksums (UtilsFiles.cpp).
	// A free path next to `path`: the path itself, or "stem (n).suffix" for n up to 99 (numbered
	// before the first dot). Empty, with *ok false, when all 99 are taken.
	static QString getSafeFilePath(const QString &path, bool *ok = nullptr);
	// "yyyy-MM-dd_hh-mm-ss_from_to", the names stripped of characters unfit for file names.
	static QString generateSavedFilename(const QString &from, const QString &to);
	// SHA-256 of the file as lower-case hex; empty when it cannot be read.
	Q_INVOKABLE static QString getFileChecksum(const QString &filePath);
	Q_INVOKABLE static bool isVideo(const QString &path);
	Q_INVOKABLE static bool isPdf(const QString &path);
	Q_INVOKABLE static bool isText(const QString &path);
	Q_INVOKABLE static bool isImage(const QString &path);
	Q_INVOKABLE static bool isAnimatedImage(const QString &path);
	Q_INVOKABLE static bool canHaveThumbnail(const QString &path);
	Q_INVOKABLE static bool fileExists(const QString &path);
	Q_INVOKABLE static QImage getImage(const QString &pUri);
	Q_INVOKABLE static QString getFilename(const QUrl &url);
	Q_INVOKABLE static bool isInteger(const QString &text);
	Q_INVOKABLE static QVariantList append(const QVariantList &a, const QVariantList &b);
	Q_INVOKABLE static bool stringMatchFormat(const QString &toMatch, const QRegularExpression &regExp);

	// System and process helpers (UtilsSystem.cpp).
	Q_INVOKABLE static bool copyToClipboard(const QString &text);
	Q_INVOKABLE static QString getClipboardText();
	Q_INVOKABLE static void setGlobalCursor(Qt::CursorShape cursor);
	Q_INVOKABLE static void restoreGlobalCursor();
	// Shows the folder (the home folder when empty) in the desktop's file browser.
	Q_INVOKABLE static void openNativeDialog(const QString &currentFolder = QString());
	Q_INVOKABLE static void forceCrash();
	// Starts a program detached, without a shell: `command` is split into the program and its
	// arguments (QProcess::splitCommand: blanks separate, double quotes group). After the split, "$1".."$9" inside each
	// argument are replaced by values[0..8], so a value stays within its argument whatever it contains.
	static void runCommandLine(const QString &command, const QStringList &values = {});
	// "Orvelle-Desktop/<version>" and "<os-type>/<os-version>" for the SIP user agent.
	static QString getApplicationProduct();
	static QString getOsProduct();
	// The claims of a JSON Web Token, for display only: the signature is not checked, so
	// nothing may be trusted on them unless the token came straight from the token endpoint
	// over TLS. Empty for any malformed token.
	static QJsonObject decodeJwtPayload(const QString &token);

	// Contacts (UtilsContacts.cpp).
	// The user part of an address: a leading "sip:" removed, then cut before the last "@".
	static QString getUsername(const QString &address);
	// A bare user name, optionally after "sip:" or "sips:" and between angle brackets.
	static bool isUsername(const QString &text);
	// A random integer in [0, size); 0 when size is not positive.
	Q_INVOKABLE static int getRandomIndex(int size);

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

	// Calls, windows and popups (Utils.cpp).
	// Restores a minimised window (a maximised or full-screen one keeps its state), shows,
	// raises and activates it and records it as the last active window. Nothing for null.
	// UI thread.
	static void smartShowWindow(QQuickWindow *window);
	// Calls the window's QML function showInformationPopup(title, description, isSuccess); the
	// main window when window is null. Nothing without a window. UI thread.
	static void showInformationPopup(const QString &title, const QString &description, bool isSuccess = true,
	                                 QQuickWindow *window = nullptr);

	DECLARE_ABSTRACT_OBJECT
};
