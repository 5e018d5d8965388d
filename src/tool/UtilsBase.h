// The utility functions that need nothing above the tool layer: string conversion, names, files,
// system helpers, style, rich text, dates, countries and the popups of the windows the
// application hosts. Static functions without state, split by topic across Utils*.cpp. The
// QML singleton "UtilsCpp" (Utils, in the application layer) derives from it, so QML and the
// application reach every one of them through Utils.
#pragma once

#include "tool/KestrovaEnums.h"
#include "tool/thread/ThreadHandoff.h"
#include "tool/thread/VariantObject.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

class QQuickWindow;

class UtilsBase : public QObject {
	Q_OBJECT
	Q_MOC_INCLUDE(<QQuickWindow>)
public:
	explicit UtilsBase(QObject *parent = nullptr);

	// Log prefix of the static functions: "[Utils]: %1", the facade's name, which is what QML
	// and the logs know them by.
	static QString sLog();
	// Text passed to and received from the telephony core (UTF-8).
	static std::string appStringToCoreString(const QString &text);
	static QString coreStringToAppString(const std::string &text);

	// A QObject owned by a std::shared_ptr that releases it with a deferred deletion in the
	// object's own thread (the core-thread models are made this way).
	template <class T, class... Args> static std::shared_ptr<T> makeQObject_ptr(Args &&...args) {
		return std::shared_ptr<T>(new T(std::forward<Args>(args)...), &ThreadHandoff::deleteLater);
	}

	// Files, media types and checksums (UtilsFiles.cpp).
	// File storage is never encrypted in this program (the settings store answers false): a file
	// on disk can always be probed, and a plain copy is made only when asked for.
	static constexpr bool VfsEncrypted = false;
	// The first of nameFor(1), nameFor(2)... nameFor(last) that is not taken (see pathTaken), nor
	// one that taken (when given) answers true for; empty when all of them are taken.
	static QString getFreeNumberedPath(const std::function<QString(int)> &nameFor,
	                                   int last = std::numeric_limits<int>::max(),
	                                   const std::function<bool(const QString &)> &taken = {});
	// A free path next to `path`: the path itself, or "stem (n).suffix" for n up to 99 (numbered
	// before the first dot). Empty, with *ok false, when all 99 are taken. The path given is
	// reserved (reservePath). Any thread.
	static QString getSafeFilePath(const QString &path, bool *ok = nullptr);
	// What a "Save as" proposes: the free path of the same rule, not reserved (the user may still
	// choose another), or the path itself when all 99 numbers are taken (the save then asks). Its
	// folder is made when missing: a file dialog shown on a folder that is not there opens in the
	// program's working folder instead.
	static QString proposedSavePath(const QString &path);
	// The same for a received name (made safe) in a folder given as a URL.
	Q_INVOKABLE static QUrl proposedSaveFile(const QUrl &folder, const QString &name);
	// Whether saving to that local file would replace something already there: a file, a folder
	// or a link (one that points nowhere too).
	Q_INVOKABLE static bool saveWouldReplace(const QUrl &file);
	// Whether a platform file dialog asked before it handed back that file: it asks about an
	// existing file (a link's file too), never about a link that points nowhere. What a save
	// then passes as its agreement to replace.
	Q_INVOKABLE static bool fileDialogAskedToReplace(const QUrl &file);
	// The file URL of what a file dialog handed back: Qt's own dialog gives a name typed in its
	// field as a bare absolute path. Anything else is returned as it is.
	Q_INVOKABLE static QUrl localFileUrl(const QUrl &chosen);
	// A path is taken by a file, a folder or a link (one that points nowhere too: a write would go
	// through it), or when it was handed out within the last minute for a file not written yet:
	// two downloads of one name at once must not share it. Any thread.
	static bool pathTaken(const QString &path);
	static void reservePath(const QString &path);
	// The local name of a file whose name came from outside (a peer, a server): the one rule of
	// FileNameLimit::safeName, for the saves QML proposes.
	Q_INVOKABLE static QString safeFileName(const QString &name);
	// "yyyy-MM-dd_hh-mm-ss_from_to", the names stripped of characters unfit for file names.
	static QString generateSavedFilename(const QString &from, const QString &to);
	// SHA-256 of the file as lower-case hex; empty when it cannot be read.
	Q_INVOKABLE static QString getFileChecksum(const QString &filePath);
	// A program, a script or a desktop launcher (by type, or by the execute bit of a regular file):
	// something the desktop would run rather than show.
	static bool isExecutableFile(const QString &path);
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
	// Pictures of accounts and contacts. The file a picture value names: the avatars folder and
	// the rest of an "image://avatar/" URI, or the value itself taken as a path.
	static QString getAvatarFilePath(const QString &pictureUri);
	// Whether an existing file lies inside the avatars folder, by canonical paths (so neither
	// ".." nor a symbolic link leads out of it).
	static bool isInAvatarsFolder(const QString &filePath);
	enum class AvatarRemoval { Removed, Spared, Failed };
	// Deletes the file a picture value names when it lies inside the avatars folder; any other
	// file is spared. *path: the file named.
	static AvatarRemoval removeAvatarFile(const QString &pictureUri, QString *path = nullptr);

	// System and process helpers (UtilsSystem.cpp).
	Q_INVOKABLE static bool copyToClipboard(const QString &text);
	Q_INVOKABLE static QString getClipboardText();
	// Pushes the cursor unless it is on top already; whether it pushed (the caller then restores).
	Q_INVOKABLE static bool setGlobalCursor(Qt::CursorShape cursor);
	Q_INVOKABLE static void restoreGlobalCursor();
	// Shows the folder (the home folder when empty) in the desktop's file browser.
	Q_INVOKABLE static void openNativeDialog(const QString &currentFolder = QString());
	Q_INVOKABLE static void forceCrash();
	// The folder of call recordings and snapshots.
	Q_INVOKABLE static QString getCaptureDirpaths();
	// Starts a program detached, without a shell, from a CommandTemplate line filled with
	// values[0..8], reduced to text, in place of "$1".."$9" (a POSIX shell's script gets them as
	// its parameters). Nothing starts when the template refuses the line (a placeholder where it
	// would choose what runs); the answer is then why, for the log, else empty.
	static QString runCommandLine(const QString &command, const QStringList &values = {});
	// Why such a line is never run, whatever the caller: a CommandTemplate::Refusal, 0 for none
	// (1: a placeholder in the program word, 2: where it chooses what runs).
	Q_INVOKABLE static int commandLineRefusal(const QString &command);
	// "Orvelle-Desktop/<version>" and "<os-type>/<os-version>" for the SIP user agent.
	static QString getApplicationProduct();
	static QString getOsProduct();
	// The claims of a JSON Web Token, for display only: the signature is not checked, so
	// nothing may be trusted on them unless the token came straight from the token endpoint
	// over TLS. Empty for any malformed token.
	static QJsonObject decodeJwtPayload(const QString &token);

	// Names, initials and address checks (UtilsNames.cpp). Pure; any thread.
	// The user part: every "sip:" removed when the text starts with one, then cut before the
	// last "@". Other schemes stay.
	Q_INVOKABLE static QString getUsername(const QString &address);
	// A full name cut at its first single space: "Anna Maria Berg" gives "Anna" and "Maria Berg".
	Q_INVOKABLE static QString getGivenNameFromFullName(const QString &fullName);
	Q_INVOKABLE static QString getFamilyNameFromFullName(const QString &fullName);
	// The first code point of the first words (split at blanks and dots), upper-cased: at most
	// two of them and never more than letterCount (one at least); a leading emoji stands alone.
	Q_INVOKABLE static QString getInitials(const QString &username, int letterCount = 2);
	// A bare user name, optionally behind "sip:" or "sips:" (lower case, optionally in angle
	// brackets): letters, digits and + _ . - only.
	Q_INVOKABLE static bool isUsername(const QString &txt);
	Q_INVOKABLE static bool isValidURL(const QString &url);
	// The first "address" of the maps that contains filter (case-sensitive); defaultAddress when
	// none does or the filter is empty.
	Q_INVOKABLE static QString getAddressToDisplay(const QVariantList &addressList, const QString &filter,
	                                               const QString &defaultAddress);
	// The last occurrence of pattern in text; null when there is none.
	static const char *rstrstr(const char *text, const char *pattern);
	static QVariantMap createFriendAddressVariant(const QString &label, const QString &address);
	static QVariantMap createFriendDeviceVariant(const QString &name, const QString &address,
	                                             KestrovaEnums::SecurityLevel securityLevel);
	static QVariantMap createDeviceVariant(const QString &id, const QString &name);
	// What a display name shows until the core has answered: the first part after an optional
	// "sip" scheme, up to its "@". None when nothing remains ("sip" alone).
	static std::optional<QString> getDisplayNamePlaceholder(const QString &address);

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

	// Windows and popups (UtilsWindows.cpp), of the windows the application hosts. UI thread,
	// except showInformationPopup.
	Q_INVOKABLE static QQuickWindow *getMainWindow();
	Q_INVOKABLE static QQuickWindow *getLastActiveWindow();
	Q_INVOKABLE static void setLastActiveWindow(QQuickWindow *data);
	// Calls the window's QML function showInformationPopup(title, description, isSuccess) on
	// `window`, or on the main window when it is null. Any thread: from another thread the
	// windows are looked up in the UI thread, and a given window that is gone by then gets nothing.
	// The title and description are plain text: the description reaches the toast's styled text
	// escaped (line feeds as line breaks), so no text from outside can carry a tag, link or image.
	Q_INVOKABLE static void showInformationPopup(const QString &title, const QString &description,
	                                             bool isSuccess = true, QQuickWindow *window = nullptr);
	// As showInformationPopup, with a description that is styled text the program built itself,
	// every outside part of it already escaped. Not for QML.
	static void showRichInformationPopup(const QString &title, const QString &description, bool isSuccess = true,
	                                     QQuickWindow *window = nullptr);
	// A notice about what the user keeps (a file not read or not written), as showInformationPopup
	// (on the main window unless another is given), through its QML function
	// showLastingInformationPopup(title, description, isSuccess): the window opens it once it is
	// shown, and it stays until the user closes it.
	static void showLastingInformationPopup(const QString &title, const QString &description, bool isSuccess = false,
	                                        QQuickWindow *window = nullptr);
	// The one way a window comes to the front: a minimised one comes back at normal size (a
	// maximised or full-screen one keeps its state); shown, raised, activated and recorded as
	// the last active window. Nothing for null.
	Q_INVOKABLE static void smartShowWindow(QQuickWindow *window);
	// Dates, times and durations (UtilsDates.cpp). Any thread.
	// "now" of the date functions: the system clock, or a clock a test pins (null restores).
	using DateClock = QDateTime (*)();
	static void setDateClock(DateClock clock);
	// "00:05", "01:02:05" (dotsSeparator) or "5s", "1h 2min 5s"; from one day on "2 days",
	// "one week", "3 months", "one year" (30-day months, 360-day years).
	Q_INVOKABLE static QString formatElapsedTime(int seconds, bool dotsSeparator = true);
	// "Today", "Yesterday" or the date (with the year when not this year), then " | hh:mm".
	Q_INVOKABLE static QString formatDate(const QDateTime &date, bool includeTime = true,
	                                      bool includeDateIfToday = true, const QString &format = QString());
	// How long ago: "5 s", "3 m", "7 h", the weekday name, or the date from 8 days on.
	Q_INVOKABLE static QString formatDateElapsedTime(const QDateTime &date);
	Q_INVOKABLE static QString formatTime(const QDateTime &date);
	// "mm:ss" or "hh:mm:ss" below a day, then "Tomorrow" and "%n days" by whole days elapsed.
	Q_INVOKABLE static QString formatDuration(int durationMs);
	Q_INVOKABLE static QString getEphemeralFormatedTime(int selectedTime);
	Q_INVOKABLE static QString toDateString(const QDateTime &date, const QString &format = QString());
	Q_INVOKABLE static QString toDateString(const QDate &date, const QString &format = QString());
	Q_INVOKABLE static QString toDateDayString(const QDateTime &date);
	Q_INVOKABLE static QString toDateHourString(const QDateTime &date);
	Q_INVOKABLE static QString toDateDayNameString(const QDateTime &date);
	Q_INVOKABLE static QString toDateMonthString(const QDateTime &date);
	Q_INVOKABLE static QString toDateMonthAndYearString(const QDateTime &date);
	Q_INVOKABLE static QString toDateTimeString(const QDateTime &date,
	                                            const QString &format = QStringLiteral("yyyy/MM/dd hh:mm:ss"));
	Q_INVOKABLE static QString toTimeString(const QDateTime &date, const QString &format = QStringLiteral("hh:mm:ss"));
	Q_INVOKABLE static bool isCurrentDay(const QDateTime &date);
	Q_INVOKABLE static bool isCurrentDay(const QDate &date);
	Q_INVOKABLE static bool isCurrentMonth(const QDate &date);
	Q_INVOKABLE static bool isCurrentYear(const QDate &date);
	Q_INVOKABLE static bool datesAreEqual(const QDate &a, const QDate &b);
	Q_INVOKABLE static bool dateIsInMonth(const QDate &a, int month, int year);
	Q_INVOKABLE static QDateTime createDateTime(const QDate &date, int hour, int min,
	                                            const QTimeZone &timeZone = QTimeZone::systemTimeZone());
	Q_INVOKABLE static QDateTime getCurrentDateTimeLocal();
	Q_INVOKABLE static QDateTime getCurrentDateTimeUtc();
	Q_INVOKABLE static int getYear(const QDate &date);
	// Seconds between two "hh:mm" texts; 0 when either cannot be read.
	Q_INVOKABLE static int secsTo(const QString &start, const QString &end);
	Q_INVOKABLE static QDateTime addSecs(const QDateTime &date, int secs);
	Q_INVOKABLE static QDateTime addYears(const QDateTime &date, int years);
	Q_INVOKABLE static int timeOffset(const QTime &start, const QTime &end);
	Q_INVOKABLE static int timeOffset(const QDateTime &start, const QDateTime &end);
	Q_INVOKABLE static int daysOffset(const QDateTime &start, const QDateTime &end);
	// The same instant and wall-clock reading, in a fixed-offset zone of the date's offset at
	// that instant (no daylight-saving rule any more).
	static QDateTime getOffsettedUTC(const QDateTime &date);

	// Countries (UtilsCountries.cpp). Any thread.
	// The catalogue's name of the country (context "country"), or Qt's territory name.
	static QString getCountryName(const QLocale::Country &country);
	static QVariantMap createDialPlanVariant(const QString &flag, const QString &text);
};
