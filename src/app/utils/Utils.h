// The UI-facing utility singleton ("UtilsCpp" in QML): the utility functions of the tool layer
// (UtilsBase) and those that reach the telephony core, its mirrors and the windows: asynchronous
// answers, identities, contacts, calls, the calls window and chats. Static functions without
// state, split by topic across Utils*.cpp.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/UtilsBase.h"

class CallCore;
class CallGui;
class CallHistoryGui;
class ChatGui;
class ChatMessageGui;
class ConferenceInfoGui;
class DownloadablePayloadTypeCore;
class RecorderGui;

class Utils : public UtilsBase, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call/CallGui.h")
	Q_MOC_INCLUDE("core/conference/ConferenceInfoGui.h")
public:
	explicit Utils(QObject *parent = nullptr);

	// Asynchronous answers. The object starts with `initial` (QML reads it at once) and takes
	// each result of `request`, run in the core thread, as its value; an equal result changes
	// nothing. Null, with nothing started, while the telephony core is not started. The object
	// has no parent: QML owns what it receives, a C++ caller deletes it. UI thread.
	static VariantObject *createAnswer(const QString &name, const QVariant &initial = QVariant());
	template <class Request>
	static VariantObject *answerLater(const QString &name, const QVariant &initial, Request request) {
		VariantObject *answer = createAnswer(name, initial);
		if (!answer) return nullptr;
		answer->makeRequest(std::move(request));
		answer->requestValue();
		return answer;
	}

	// System (UtilsSystem.cpp).
	// Hands "fetch-config=<configUrl>" to the command interpreter, as a second instance's
	// fetch-config option would be.
	Q_INVOKABLE static void useFetchConfig(const QString &configUrl);
	// Downloadable video codecs: none are offered (tests set a catalogue of their own).
	static QList<QSharedPointer<DownloadablePayloadTypeCore>> getDownloadableVideoPayloadTypes();
	static void setDownloadableVideoPayloadTypes(const QList<QSharedPointer<DownloadablePayloadTypeCore>> &catalogue);
	// Core thread, once after start-up: hands every codec that wants an update to the UI thread.
	static void checkDownloadedCodecsUpdates();

	// Addresses answered by the core (UtilsIdentity.cpp); asynchronous answers, null while the
	// telephony core is not started. UI thread.
	// The name shown for an address, starting as its user part; null for "sip" alone.
	Q_INVOKABLE static VariantObject *getDisplayName(const QString &address);
	// The local account whose identity is the address, as a new AccountGui the QML engine owns;
	// invalid when there is none.
	Q_INVOKABLE static VariantObject *findLocalAccountByAddress(const QString &address);
	// Whether the core has any account; follows accounts being added and removed.
	Q_INVOKABLE static VariantObject *haveAccount();
	// The address as a bare URI. A text with an "@" is answered at once, for good; any other is
	// asked of the core and stays itself when the core cannot read it.
	Q_INVOKABLE static VariantObject *interpretUrl(QString uri);
	// Whether the address is one of the user's own / the default account's; false until known.
	Q_INVOKABLE static VariantObject *isMe(const QString &address);
	Q_INVOKABLE static VariantObject *isLocal(const QString &address);

	// Contacts (UtilsContacts.cpp).
	// Looked up in the core thread: the picture of the contact at that address ("" without
	// one), a FriendGui of it, its security level or that of the address. Null before the core
	// started; the first two follow the contact's creation, change and removal.
	Q_INVOKABLE static VariantObject *findAvatarByAddress(const QString &address);
	Q_INVOKABLE static VariantObject *findFriendByAddress(const QString &address);
	Q_INVOKABLE static VariantObject *getFriendSecurityLevel(const QString &address);
	Q_INVOKABLE static VariantObject *getFriendAddressSecurityLevel(const QString &address);
	// Copies a picture into the avatars folder under a new name; its "image://avatar/" address,
	// or "" (with a warning) when the file is missing, not a picture or cannot be copied.
	Q_INVOKABLE static QString createAvatar(const QUrl &fileUrl);
	// Shows the contact page of the contact at that address, else the new-contact form filled
	// with it (the main window's "displayContactPage" / "displayCreateContactPage").
	Q_INVOKABLE static void openContactAtAddress(const QString &address);
	// Writes the card to "<username>.vcf" in the vCards folder; its path, or "" when the name is
	// not a plain file name or the file cannot be written.
	Q_INVOKABLE static QString createVCardFile(const QString &username, const QString &vcardAsString);
	// Opens a new message of the user's mail program; the fields are percent-encoded.
	Q_INVOKABLE static void shareByEmail(const QString &subject, const QString &body = QString(),
	                                     const QString &attachment = QString(), const QString &receiver = QString());
	// arraySize distinct two-character codes with correctCode at correctIndex; empty when that
	// many distinct codes cannot be drawn.
	Q_INVOKABLE static QStringList generateSecurityLettersArray(int arraySize, int correctIndex,
	                                                            const QString &correctCode);
	// A random integer in [0, size); 0 when size is not positive.
	Q_INVOKABLE static int getRandomIndex(int size);

	// The HTML of a chat text (links as anchors, textPartToBold in bold), made in the core
	// thread; the value is invalid until it arrives. Null while the core is not started.
	Q_INVOKABLE static VariantObject *encodeTextToQmlRichFormat(const QString &text,
	                                                            const QString &textPartToBold = QString(),
	                                                            const QVariantMap &options = QVariantMap());

	// Calls (UtilsCalls.cpp). UI thread; the call is placed in the core thread and only a toast
	// comes back: an error when it could not be placed, a notice when it waits for the default
	// account's registration. None as encryption stands for the one chosen in the settings.
	Q_INVOKABLE static void
	createCall(const QString &sipAddress, const QVariantMap &options = QVariantMap(),
	           KestrovaEnums::MediaEncryption mediaEncryption = KestrovaEnums::MediaEncryption::None,
	           const QString &prepareTransfertAddress = QString(), const QVariantMap &headers = QVariantMap());
	Q_INVOKABLE static void createGroupCall(const QString &subject, const QStringList &participantAddresses);
	// A local 200 ms tone of the first character of dtmf (0 for an empty text or a character
	// above 0xFF); nothing is sent into a call. Returns at once: the core thread plays the tones
	// in the order they were asked for.
	Q_INVOKABLE static void playDtmf(const QString &dtmf);

	// The calls window (UtilsWindows.cpp). UI thread.
	// As smartShowWindow, unless the settings keep the calls window in the background: then a
	// hidden window is shown minimised and a visible one is left as it is.
	Q_INVOKABLE static void showCallsWindow(QQuickWindow *window);
	// Shows the calls window on the call, made first when there is none (App::getOrCreateCallsWindow).
	// The window's property "call" gets a handle of its own, which the script engine owns; the
	// given handle stays its caller's (the incoming-call notification keeps its own). Nothing for
	// null.
	Q_INVOKABLE static void openCallsWindow(CallGui *call);
	// The same from C++, answering the window shown (null when none could be made).
	static QQuickWindow *openCallsWindow(const QSharedPointer<CallCore> &call);
	// The calls window, made when missing; without a call its "call" stays as it is. Null when
	// the window cannot be made.
	Q_INVOKABLE static QQuickWindow *getOrCreateCallsWindow(CallGui *callGui = nullptr);
	// Closes the calls window unless a call is still running.
	Q_INVOKABLE static void closeCallsWindow();
	// Opens the calls window on a meeting: its setupConference() takes the handle into the waiting
	// room, and the window is shown as it is (not brought to the front). Nothing for null.
	Q_INVOKABLE static void setupConference(ConferenceInfoGui *confGui);

	// Chats (UtilsChats.cpp). UI thread. The look-ups answer "lookupCurrentCallChat" objects
	// whose value becomes a ChatGui, on the chat list's own mirror when the list has the room,
	// or stays empty; null while the core has not started.
	// The room of a call: found, else made for a plain call (a conference's is never made).
	Q_INVOKABLE static VariantObject *getCurrentCallChat(CallGui *call);
	// The default account's one-to-one room with the address, made when missing (a popup on the
	// calls window when it cannot be).
	Q_INVOKABLE static VariantObject *getChatForAddress(QString address);
	// A new group room; texts that give no address are left out with a warning.
	Q_INVOKABLE static VariantObject *createGroupChat(QString subject, QStringList participantAddresses);
	// The room of a call-history entry; never made.
	Q_INVOKABLE static VariantObject *getChatForCallLog(CallHistoryGui *callLog);
	// Brings the main window to the front and, for a chat, tells the room (its messageOpen) and
	// then the main window's "openChat" to show it, once the chat's account is the default one
	// (made so when needed). Only the main window for null; nothing opens for a chat of no local
	// account.
	Q_INVOKABLE static void openChat(ChatGui *chat);
	// Messages made from another one or a recording, sent in the core thread; a popup on the main
	// window tells what failed. A reply is inserted into its conversation.
	Q_INVOKABLE static void forwardMessageTo(ChatMessageGui *message, ChatGui *chatGui);
	// The text first (also an empty one), then the files' contents in order; entries of files
	// that are no content handles are left out.
	Q_INVOKABLE static void sendReplyMessage(ChatMessageGui *message, ChatGui *chatGui, QString text,
	                                         QVariantList files);
	Q_INVOKABLE static void sendReplaceMessage(ChatMessageGui *message, ChatGui *chatGui, QString text,
	                                           QVariantList files);
	// A voice message of the recorder's file, unsent: a ChatMessageGui, or empty.
	Q_INVOKABLE static VariantObject *createVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui);
	Q_INVOKABLE static void sendVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui);
	// Nothing but white space.
	Q_INVOKABLE static bool isEmptyMessage(QString message);

	DECLARE_ABSTRACT_OBJECT
};
