// Test-only QML singleton "TestProbe" (module OrvelleTest): what Qt Quick tests need to see of
// the process beside the module's own singletons.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>
#include <memory>

class QQuickItem;
class QQuickWindow;
class QWindow;
namespace orvelle::test {
class MessageCapture;
}

class TestProbe : public QObject {
	Q_OBJECT
public:
	explicit TestProbe(QObject *parent = nullptr);
	~TestProbe() override;

	// Registers the singleton; before the first engine loads a module.
	static void registerType();

	// The limit of a wait of quietMs on a quiet machine (tests/support/WaitLimit.h): the timeout
	// of every tryCompare, tryVerify, waitForRendering and SignalSpy.wait.
	Q_INVOKABLE int waitLimit(int quietMs) const;

	// Objects the engine is still making in slices between frames (asynchronous loaders).
	Q_INVOKABLE int incubatingObjects() const;
	// Aborts the runner here and now, for the test of its crash report.
	Q_INVOKABLE void abortHere() const;

	// Names of the calls made on the telephony core stand-in since the last clear, in order.
	Q_INVOKABLE QStringList operations() const;
	Q_INVOKABLE void clearOperations();

	// Whether the application counts the telephony core as started: UtilsCpp makes its
	// asynchronous answers only while it does. A test that turns it on turns it off again.
	Q_INVOKABLE void setCoreStarted(bool started);
	// A default account of the runner's core at that identity, registered when this returns by a
	// simulated registrar of its domain that accepts everyone.
	Q_INVOKABLE void addRegisteredAccount(const QString &identity);
	// The remote addresses (URI only) of the core's calls.
	Q_INVOKABLE QStringList callees() const;
	// Whether the core's call to that address (URI only) was placed with video; undefined when
	// there is no such call.
	Q_INVOKABLE QVariant callVideoEnabled(const QString &address) const;
	// Ends every call and removes every account of the runner's core.
	Q_INVOKABLE void clearTelephony();
	// The application's call list ("AppCpp.calls") over the runner's core, as the program makes it
	// once the core has started; kept for the rest of the run.
	Q_INVOKABLE void useCallList();
	// The simulated party at that address (URI only) acts on the core's call with it: "answer",
	// "decline", "hold", "resume" or "hangUp"; the most recent call with that address; false when
	// there is none.
	Q_INVOKABLE bool peerAct(const QString &address, const QString &action);
	// A meeting of the core stored for its default account, and the meeting list read again
	// before this returns:
	// {"subject", "start" (a date), "minutes", "organizer", "participant", "cancelled"}; the
	// organizer defaults to the default account.
	Q_INVOKABLE void addMeeting(const QVariantMap &meeting);
	// Removes every meeting of the core and reads the meeting list again.
	Q_INVOKABLE void clearMeetings();
	// A new empty saved-calls folder that the recordings lists made from now on read; its path.
	Q_INVOKABLE QString useSavedCallsFolder();
	// Whether a file exists at that local path.
	Q_INVOKABLE bool fileExists(const QString &path) const;
	// The JSON document of a local file (a fixture of the source tree) as a QML value; undefined
	// when it cannot be read.
	Q_INVOKABLE QVariant readJson(const QUrl &file) const;
	// Removes the file at that local path (what a test left in a folder the run shares).
	Q_INVOKABLE bool removeFile(const QString &path);
	// The value of a key as the configuration file on disk holds it now (what a save wrote),
	// undefined when the file has no such key.
	Q_INVOKABLE QVariant storedSetting(const QString &section, const QString &key) const;
	// Where the login item of the program is written.
	Q_INVOKABLE QString autoStartFile() const;
	// The window UtilsCpp takes for the main window (its toasts and confirmations); null for none.
	Q_INVOKABLE void setMainWindow(QQuickWindow *window);
	// The number of accounts of the runner's core.
	Q_INVOKABLE int accountCount() const;
	// How the simulated registrar of the default SIP domain answers from now on: "accept",
	// "reject" (Forbidden) or "silent" (stays in progress).
	Q_INVOKABLE void setSipRegistrar(const QString &mode);
	// A device the simulated account manager lists for the account at identity (its URI); a
	// timestamp of 0 gives a device without a last-update date.
	Q_INVOKABLE void addAccountDevice(const QString &identity, const QString &name, const QString &userAgent,
	                                  qint64 lastUpdateSeconds);
	// The dial plans the core lists from now on, in this order: [country, ISO code, calling code]
	// each; an empty list restores the library's table. For lists made after the call.
	Q_INVOKABLE void useDialPlans(const QVariantList &plans);

	// Contacts of the runner's core, stored in the program's own list ("app_friends"), or in the
	// local copy of an LDAP directory with "ldap" true: each {"name", "address", optional
	// "addresses" (more SIP addresses), "starred", "photo" (a picture address), "presence"
	// ("online", "busy", "away", "dnd", "offline"), "note", "devices" (one security level of
	// KestrovaEnums.SecurityLevel per device), "announce" (true: announced as the contact form's
	// save announces a new contact, so that look-ups already made see it), "vcard" (true: a vCard
	// with the name's first word as given name and the rest as family name)}. Searches made afterwards
	// find them.
	Q_INVOKABLE void addContacts(const QVariantList &contacts);
	// Removes every contact and every call log of the runner's core; a test that adds some
	// clears them.
	Q_INVOKABLE void clearContacts();
	// Deletes every chat room of the runner's core (a call's conversation made by the calls
	// window, a meeting's); the contact searches made afterwards no longer suggest their peers.
	Q_INVOKABLE void clearChatRooms();
	// A call log of an ended call from that address (a search lists it as a suggestion): missed,
	// or answered here before the peer hangs up.
	Q_INVOKABLE void addCallLog(const QString &remote, bool answered = false);
	// The peer at remote (a name may come with the address) calls the user; the call rings until
	// peerAct ends it.
	Q_INVOKABLE void peerCallsIn(const QString &remote);
	// The call of the application's call list with that remote address (URI) shows that state
	// (KestrovaEnums.CallState), as the core would report it: a state the simulated peers do not
	// bring about, such as a call woken by a push notification. False when no such call is listed.
	Q_INVOKABLE bool setListedCallState(const QString &address, int state);
	// A PNG of that size filled with one colour under the probe's folder; its file URL.
	Q_INVOKABLE QUrl writePicture(const QString &name, const QColor &colour, int width, int height);

	// The identifier of the core's current output (playback) sound device.
	Q_INVOKABLE QString outputAudioDevice() const;

	// The level in dB that the simulated microphone card ("sim:mic") hears; -40 by default.
	Q_INVOKABLE void setMicrophoneLevel(double dB);

	// From now on the desktop lists these windows ({"windowId", "name"}), each drawn in one
	// colour ("color", optional) with a small icon; an empty list gives the desktop back.
	Q_INVOKABLE void setListedWindows(const QVariantList &windows);

	// Writes a package data folder of this probe's own with "tovik7/ringtones/catalog.json" and
	// one WAV per entry ({"name", "file", "lengthMs", optional "sha256" in place of the real
	// digest}) and returns the folder. A later call replaces it.
	Q_INVOKABLE QString writeRingtoneCatalog(const QVariantList &entries);
	// A WAV of that length at path (a file under the probe's folder when relative), its path.
	Q_INVOKABLE QString writeWav(const QString &path, int lengthMs);
	// The ringtone list and the import, as the settings call them.
	Q_INVOKABLE QVariantList ringtonePresets(const QString &packageFolder, const QString &currentPath) const;
	// {"path", "error"}
	Q_INVOKABLE QVariantMap importRingtone(const QUrl &source, const QString &storeFolder) const;

	// The table of names a peer or a server may give a file (support/ReceivedFileNames.h), for a
	// QML road that saves a received file: {"tag", "name", "safe", "extension"} per row.
	Q_INVOKABLE QVariantList receivedFileNames() const;

	// The display-sleep requests that DesktopToolsCpp holds, counted by a recording inhibitor put
	// in place of the desktop's at the first call.
	Q_INVOKABLE int screenSaverInhibitions();

	// The application-wide override cursor on top (a Qt::CursorShape), -1 when there is none; a
	// push and a pop of one, to stand for someone else's cursor.
	Q_INVOKABLE int overrideCursorShape() const;
	Q_INVOKABLE void pushOverrideCursor(int shape);
	Q_INVOKABLE void popOverrideCursor();
	// A file of that kind under the probe's folder, its path: "gif" a 1×1 animation of two
	// frames, "still-gif" a single frame, "png" a 160×120 picture, others the text given.
	Q_INVOKABLE QString writeMediaFile(const QString &path, const QString &kind, const QString &text = QString());

	// The ratio the style handed to the application object.
	Q_INVOKABLE double screenRatio() const;
	// A window's frame, as the desktop places it, and the free area of the screen it is on (both
	// in desktop coordinates): what QML does not see of a window's place.
	Q_INVOKABLE QRect frameGeometry(QWindow *window) const;
	Q_INVOKABLE QRect availableGeometry(QWindow *window) const;

	// URLs handed to the desktop (QDesktopServices::openUrl) since the last clear: caught here,
	// never passed to the system.
	Q_INVOKABLE QStringList openedUrls() const;
	Q_INVOKABLE void clearOpenedUrls();

	// Commands handed to the application's single-instance message path since the last clear, as
	// text (UtilsCpp.useFetchConfig's "fetch-config=…"). Nothing interprets them in the runner.
	Q_INVOKABLE QStringList receivedCommands() const;
	Q_INVOKABLE void clearReceivedCommands();

	// Every message written through Qt's handler (console.debug included) from the start of a
	// capture until its stop, as text; the capture ends with the probe.
	Q_INVOKABLE void startMessageCapture();
	Q_INVOKABLE QStringList capturedMessages() const;
	Q_INVOKABLE void stopMessageCapture();
	// Puts text on the application's clipboard.
	Q_INVOKABLE void setClipboardText(const QString &text);

	// Every .qml file of the module Kestrova, as paths under "qrc:/qt/qml/Kestrova/", sorted.
	Q_INVOKABLE QStringList moduleQmlFiles() const;
	// Whether a file of the resources (":/…") exists.
	Q_INVOKABLE bool resourceExists(const QString &path) const;
	// The .qml files directly in a folder (a local file URL), sorted by name.
	Q_INVOKABLE QStringList qmlFilesIn(const QUrl &folder) const;
	// The gallery's scene files of this run: those of the folder that the runner's scene options
	// selected (selectScenes, by name without ".qml"), or all of them.
	Q_INVOKABLE QStringList sceneFilesIn(const QUrl &folder) const;
	static void selectScenes(const QStringList &names);

	// Draws the item's window, cut to the item's area, saves it as <ORVELLE_SHOT_DIR>/<name>.png
	// when that variable is set, and returns the number of distinct colours of the picture (1 for
	// a blank area, 0 when it could not be drawn or saved).
	Q_INVOKABLE int shoot(QQuickItem *item, const QString &name) const;

	// From now on the telephony core stand-in hands video items renderers that fill their frame
	// with the colour; an invalid colour hands out none again (as the program runs).
	Q_INVOKABLE void useFilledVideoRenderers(const QColor &colour);

	// Chat of the runner's core with simulated peers. The user is the default account (made as
	// "sip:me@example.org" when the core has none). Messages are named by their identifier.
	// A new handle (owned by QML) of the one-to-one room with the peer, made when missing.
	Q_INVOKABLE QObject *chatWith(const QString &peer);
	// A message of the user to the peer, sent: {text, files: [paths], voice: path, voiceMs,
	// replyTo: id, forward: id, replaces: id (an edit)}. Answers its identifier.
	Q_INVOKABLE QString sendOwnMessage(const QString &peer, const QVariantMap &message);
	// A text of the peer to the user; its identifier.
	Q_INVOKABLE QString peerSends(const QString &peer, const QString &text);
	// The peer reacts to a message (an empty body withdraws its reaction).
	Q_INVOKABLE void peerReacts(const QString &peer, const QString &messageId, const QString &body);
	// The user reacts to a message from another device of theirs.
	Q_INVOKABLE void ownReacts(const QString &messageId, const QString &body);
	// The user's reaction on a message as the core keeps it (what the peer is told); "" when none.
	Q_INVOKABLE QString ownReactionOf(const QString &messageId) const;
	// Puts a message in a KestrovaEnums::ChatMessageState and reports it.
	Q_INVOKABLE void setMessageState(const QString &messageId, int state);
	// The peer starts or stops typing.
	Q_INVOKABLE void peerTyping(const QString &peer, bool composing);
	// count texts "<text> i" of the peer, a notice after every noticeEvery-th (0: none) of the
	// kestrova EventLog::Type noticeType (by default a device notice, which the history hides).
	Q_INVOKABLE void scriptHistory(const QString &peer, const QString &text, int count, int noticeEvery,
	                               int noticeType = 10);
	// Forgets every room of the core.
	Q_INVOKABLE void clearChats();
	// A time zone by its IANA name for meeting handles (owned by the probe).
	Q_INVOKABLE QObject *timeZone(const QString &ianaId);

	// Group rooms. A new group room of the user (its administrator) with these members, each
	// given a core of its own in the process that joins the room, created by the simulated chat
	// server before this returns; a new handle of it (owned by QML). The subject names the room
	// in the members' calls below.
	Q_INVOKABLE QObject *groupChatWith(const QString &subject, const QStringList &members);
	// A member sends a text in the group room of that subject from its own core; its identifier.
	Q_INVOKABLE QString memberSends(const QString &subject, const QString &member, const QString &text);
	// The user leaves the group room of that subject: it becomes read-only.
	Q_INVOKABLE void leaveGroupChat(const QString &subject);
	// Stops and forgets the members' cores; a test that makes group rooms calls it in cleanup()
	// (after clearChats()).
	Q_INVOKABLE void clearGroupMembers();
	// A file of exactly that many bytes (sparse: nothing is written) under the probe's folder;
	// its path.
	Q_INVOKABLE QString writeSizedFile(const QString &path, qint64 bytes);
	// The application's default locale (what Qt.locale() gives QML); a test restores the name it
	// read before.
	Q_INVOKABLE void setDefaultLocale(const QString &name);
	// A new Assistant message list (role "message") owned by the probe, for the fake service.
	Q_INVOKABLE QObject *supervisorMessages();
	// Makes the rows of such a list equal to rows, as the service updates it (in place, by id).
	Q_INVOKABLE void replaceSupervisorMessages(QObject *list, const QVariantList &rows);

public slots:
	void openUrl(const QUrl &url);

private:
	QStringList mOpenedUrls;
	QStringList mReceivedCommands;
	std::unique_ptr<orvelle::test::MessageCapture> mCapture;
	QTemporaryDir mFiles;
};

namespace kestrova {
class Core;
class Address;
} // namespace kestrova

namespace orvelle::test {
// Core thread: an account at address on its own domain's registrar (whatever server a login's
// template left for new accounts), made the default; the registrar answers before it returns.
void addDefaultAccount(const std::shared_ptr<kestrova::Core> &core,
                       const std::shared_ptr<const kestrova::Address> &address);
} // namespace orvelle::test
