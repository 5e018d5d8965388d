// The one object through which the user interface reaches the Tovik7 service ("Tovik7" in QML):
// its session and sign-in, the provisioning of the SIP line into the telephony core, its HTTP
// client and the CRM API calls with their token refresh, and its sub-services. Lives in the UI
// thread; reaches the core thread only by closures posted to CoreModel.
#pragma once

#include "service/OrvelleChatSocketHealth.h"
#include "service/OrvelleConversationBatch.h"
#include "service/OrvelleSessionRefresh.h"
#include "service/Tovik7BoundedStore.h"
#include "service/Tovik7Chat.h"
#include "service/Tovik7Endpoints.h"
#include "service/Tovik7SmsState.h"
#include "service/Tovik7TeamState.h"
#include "service/platform/OrvelleKeychain.h"
#include "tool/AbstractObject.h"
#include "tool/desktop/DesktopOpener.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFuture>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class OrvelleSessionStore;
struct OrvelleNotificationRoute;
class QUrlQuery;
class QFile;
class QNetworkReply;
class ChosenFileWriter;
class OrvelleSupervisor;
class Tovik7Assistant;
class Tovik7LiveChatService;
class Tovik7SocialService;

namespace kestrova {
class Account;
class Call;
class Core;
enum class RegistrationState;
} // namespace kestrova

class Tovik7Service : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(bool busy MEMBER mBusy NOTIFY changed)
	Q_PROPERTY(bool signedIn MEMBER mSignedIn NOTIFY changed)
	Q_PROPERTY(bool connected READ isConnected NOTIFY changed)
	Q_PROPERTY(QString error MEMBER mError NOTIFY changed)
	Q_PROPERTY(QString sessionNotice MEMBER mSessionNotice NOTIFY changed)
	Q_PROPERTY(QString loginCodeEmail MEMBER mLoginCodeEmail NOTIFY changed)
	Q_PROPERTY(int loginCodeResendSeconds READ loginCodeResendSeconds NOTIFY loginCodeCountdownChanged)
	Q_PROPERTY(QString displayName MEMBER mDisplayName NOTIFY changed)
	Q_PROPERTY(QString activeNumber MEMBER mActiveNumber NOTIFY changed)
	Q_PROPERTY(QString lineIdentity MEMBER mLineIdentity NOTIFY changed)
	Q_PROPERTY(QString callStatus MEMBER mCallStatus NOTIFY changed)
	Q_PROPERTY(QString currentUserId MEMBER mCurrentUserId NOTIFY changed)
	Q_PROPERTY(QString activeTarget MEMBER mActiveTarget NOTIFY changed)
	Q_PROPERTY(QString activeTitle MEMBER mActiveTitle NOTIFY changed)
	Q_PROPERTY(bool activeSms MEMBER mActiveSms NOTIFY changed)
	Q_PROPERTY(bool sending MEMBER mSending NOTIFY changed)
	Q_PROPERTY(double uploadProgress MEMBER mUploadProgress NOTIFY changed)
	Q_PROPERTY(QString uploadStatus MEMBER mUploadStatus NOTIFY changed)
	Q_PROPERTY(bool attachmentBusy MEMBER mAttachmentBusy NOTIFY changed)
	Q_PROPERTY(QString attachmentStatus MEMBER mAttachmentStatus NOTIFY changed)
	// The copy a remote sound or video plays from: {"url": the link asked for, "file": its copy},
	// or {"url", "failed": true} when what came is nothing a player may read; empty before.
	Q_PROPERTY(QVariantMap attachmentMedia MEMBER mAttachmentMedia NOTIFY changed)
	Q_PROPERTY(QVariantList users READ users NOTIFY directoryChanged)
	Q_PROPERTY(QVariantList rooms READ rooms NOTIFY directoryChanged)
	Q_PROPERTY(QVariantList smsParties READ smsParties NOTIFY directoryChanged)
	Q_PROPERTY(QVariantList senders MEMBER mSenders NOTIFY changed)
	Q_PROPERTY(QVariantList messages READ messages NOTIFY messagesChanged)
	Q_PROPERTY(bool historyReady MEMBER mHistoryReady NOTIFY changed)
	Q_PROPERTY(QVariantMap pendingTeamMessage MEMBER mPendingTeamMessage NOTIFY changed)
	// The open team room holds a saved message that can never be sent again: the page offers to
	// discard it rather than read the error text.
	Q_PROPERTY(bool teamMessageNeedsRecovery READ teamMessageNeedsRecovery NOTIFY teamMessageNeedsRecoveryChanged)
	Q_PROPERTY(int teamUnread READ teamUnread NOTIFY changed)
	Q_PROPERTY(int smsUnread READ smsUnread NOTIFY changed)
	Q_PROPERTY(QString typingText READ typingText NOTIFY changed)
	Q_PROPERTY(QObject *conversationBatch READ getConversationBatch CONSTANT)
	Q_PROPERTY(QObject *social READ getSocial CONSTANT)
	Q_PROPERTY(QObject *liveChat READ getLiveChat CONSTANT)
	Q_PROPERTY(QObject *supervisor READ getSupervisor CONSTANT)
	Q_PROPERTY(QObject *assistant READ getAssistant CONSTANT)
	// Conversation actions: a hide, deletion or other action of the open conversation is on the wire.
	Q_PROPERTY(bool messageActionBusy MEMBER mMessageActionBusy NOTIFY changed)

public:
	using HttpDone = std::function<void(int status, const QByteArray &body)>;
	using ApiDone = std::function<void(bool ok, const QJsonValue &data)>;
	using Clock = std::function<qint64()>;
	using RpcDone = std::function<void(bool ok, const QJsonValue &result)>;
	using UploadDone = std::function<void(bool ok, const QJsonArray &urls)>;
	using Confirmed = std::function<void(bool confirmed)>;
	// Runs step ms later (a single-shot timer on the service); tests decide when.
	using Delay = std::function<void(int ms, std::function<void()> step)>;
	// One JSON-RPC request awaiting its answer on the messaging channel.
	struct Pending {
		RpcDone callback;
		QTimer *timer = nullptr;
	};

	// Time-out of the sign-in, enrollment, refresh and CRM requests, in ms.
	static constexpr int RequestTimeoutMs = 20000;
	// Largest reply http() reads when its caller names no limit of its own, the Assistant's paths
	// among them: the service's JSON answers are far smaller, and a reply is held whole in memory.
	static constexpr qint64 ReplyLimit = 4194304;
	// Largest enrollment document and sign-in answer; a larger one fails the sign-in before it is
	// read whole.
	static constexpr qint64 EnrollmentLimit = 2097152;
	// The status http() reports for a reply over its limit.
	static constexpr int ReplyTooLarge = -1;
	static constexpr char DeviceIdKey[] = "tovik7/deviceId";
	// The messaging channel's waits, in ms.
	static constexpr int SocketIdleMs = 30000;
	static constexpr int SocketPongMs = 15000;
	static constexpr int ReconnectFirstMs = 2000;
	static constexpr int ReconnectMaxMs = 30000;
	// How long a connection lasts before the next wait starts again from the first: a channel
	// that drops at every connection (a reply over the size limit at each opening) backs off.
	static constexpr int ReconnectSettleMs = 30000;
	static constexpr int BootstrapRetryMs = 15000;
	static constexpr int RpcTimeoutMs = 20000;
	static constexpr int RefreshDebounceMs = 250;
	// Longest time frames of the channel are handled in one turn of the event loop: a burst is
	// spread over turns, so that the window keeps drawing (one frame is 16 ms).
	static constexpr int FrameSliceMs = 8;
	// Largest message (and frame) of the channel, in bytes of UTF-8: the socket closes the channel
	// on a bigger one as it arrives. A text handed over by other means and longer than this is
	// dropped with a warning in the log.
	static constexpr qsizetype FrameLimit = 4194304;
	// Frames longer than this (in characters) are read on a worker thread: reading one of several
	// MB takes tens of milliseconds, a turn the window would not draw in. Later frames wait for it.
	static constexpr qsizetype ReadAsideChars = 262144;
	// Presence records of one frame handled in one turn of the event loop: a frame with more
	// goes on in the turns that follow, before any later frame.
	static constexpr qsizetype PresenceSlice = 500;
	// Items of a reply's list handled in one step: a longer list goes on in the turns that follow
	// (sliceFrame), or on a worker thread when it is to be sorted (asideFrame), before any later
	// frame.
	static constexpr qsizetype ReplySlice = 500;
	static constexpr int PollMs = 30000;
	static constexpr int TypingSweepMs = 1000;
	// Wait before the restored session's line is asked for again.
	static constexpr int RestoreRetryMs = 15000;
	// How long a sent SMS waits for its status event, and when its conversation is read once more.
	static constexpr int SmsConfirmMs = 5000;

	explicit Tovik7Service(QObject *parent = nullptr);
	// Releases its members only: no sign-out, no request, the line stays in the core.
	~Tovik7Service() override;

	// Session and sign-in (Tovik7ServiceSignIn.cpp).
	Q_INVOKABLE void signIn(const QString &username, const QString &password, bool remember);
	Q_INVOKABLE void requestLoginCode(const QString &email);
	Q_INVOKABLE void verifyLoginCode(const QString &code, bool remember);
	Q_INVOKABLE void clearLoginCode();
	// Ends the session: replies and steps under way are dropped, the sign-in state is cleared.
	Q_INVOKABLE void signOut();
	// Whole seconds before another login code may be requested; never negative.
	int loginCodeResendSeconds() const;
	void startLoginCodeCountdown(int seconds);
	// Checks the provisioning login reply, keeps it as the session and fetches the enrollment.
	void completeLogin(const QByteArray &reply);
	// Reports a failed operation: error, not busy, changed.
	void fail(const QString &text);

	// Saved session (Tovik7ServiceSession.cpp). The keychain account of this installation's saved
	// sign-in: "profile-" + sha256 of the local data folder's path.
	static QString keychainAccount();
	// The platform setting that says a saved sign-in exists.
	static QString sessionEnabledKey();
	// Keeps the session document in the keychain when the sign-in is remembered.
	void saveSession();
	// Reads the saved sign-in back and provisions its line, once the core runs.
	void restore();
	// The line of the restored session, fetched again from the CRM; retried while unreachable.
	void restoreProvisioning();

	// Sub-services (Tovik7ServiceContext.cpp): what each may reach of the session, handed again
	// after every change.
	void syncSupervisorContext();
	void syncSocialContext();
	// The Assistant's live voice ticket; done gets the bearer the ticket was asked with.
	void supervisorVoiceTicket(const QJsonObject &body,
	                           std::function<void(int, const QJsonObject &, const QString &)> done, bool retry);

	// Desktop notifications (Tovik7ServiceNotifications.cpp). The signed-in identity's scope:
	// 64 hex characters, empty while signed out.
	QString notificationScope() const;
	// A chat notification for the route {channel, target, title}, named by key; nothing while
	// signed out or without target.
	void showChatNotification(const QString &channel, const QString &target, const QString &title, const QString &key);
	// Installs the click handler once.
	void ensureTrayNotifications();

	// The line (Tovik7ServiceProvisioning.cpp): the enrollment's five values, then the account,
	// its credentials and its registration in the core thread.
	void installEnrollment(const QByteArray &document);
	void installSip(QString identity, const QString &username, const QString &domain, const QString &realm,
	                const QString &ha1);
	// The line's caller-ID number from the CRM's provisioning (one request at a time).
	Q_INVOKABLE void refreshLineNumber();

	// HTTP client (Tovik7ServiceHttp.cpp). The service may contact url with scheme: the service's
	// own domain or a sub-domain, no user information, no port but 443.
	bool trusted(const QUrl &url, const QString &scheme) const;
	// Sends a JSON request and calls done(status, body) once, in the UI thread: status 0 when no
	// HTTP answer came. An untrusted URL calls back at once, before http returns, and sends
	// nothing; a reply that finishes after a sign-out calls nobody. Redirects are not followed.
	// verb "PUT", "PATCH" or "DELETE" selects that method; otherwise POST with a body, else GET.
	// A reply announced or grown over limit bytes (ReplyLimit when 0) is aborted and reported with
	// the status ReplyTooLarge and no body.
	void http(const QUrl &url, const QJsonObject &body, bool hasBody, const QString &token, HttpDone done,
	          const QByteArray &verb, int timeoutMs, qint64 limit = 0);

	// CRM API (Tovik7ServiceCrm.cpp). A request with the session's access token; with retry, a 401
	// refreshes the token once and sends the request again.
	void crmRequest(const QUrl &url, const QJsonObject &body, bool hasBody, HttpDone done, bool retry, int timeoutMs,
	                const QByteArray &verb);
	// GET of path under the CRM API base; ok only for a 2xx reply whose "success" is true. data is
	// the reply's "data" in every case.
	void api(const QString &path, ApiDone done, bool retry);
	// Joins or starts the renewal of the access token; a new pair replaces the session's tokens.
	void refreshAccessToken(OrvelleSessionRefresh::Done done);

	// Messaging channel (Tovik7ServiceChannel.cpp). Opens the websocket while signed in and not
	// connected: the endpoint and its token come from the CRM's bootstrap.
	void bootstrap();
	// One JSON-RPC request; callback runs once: reply, error reply, time-out, disconnection, or at
	// once when not connected. With report, failures also set error.
	void rpc(const QString &method, const QJsonArray &params, RpcDone callback, bool report);
	// The messaging page's refresh: the whole directory, presence and the open conversation.
	Q_INVOKABLE void refresh();
	// The full directory (members and senders too) unless light.
	void directory(bool light);
	void refreshPresence();
	// The open conversation's newest messages, when it is on screen.
	void loadMessages();
	Q_INVOKABLE void setConversationVisible(bool visible);

	// Directory and conversations (Tovik7ServiceDirectory.cpp).
	// Teammates without system users, each with "presence" and "lastSeen".
	QVariantList users() const;
	// Rooms and SMS parties, the hidden ones left out.
	QVariantList rooms() const;
	QVariantList smsParties() const;
	Q_INVOKABLE QString personName(const QVariant &id) const;
	Q_INVOKABLE QString roomTitle(const QVariantMap &room) const;
	Q_INVOKABLE void openRoom(const QString &id, const QString &title);
	// The teammate's direct room, made when there is none.
	Q_INVOKABLE void openPerson(const QString &userId, const QString &name);
	// The party of a typed number, or any party the service lists (a sender name among them),
	// hidden ones too; refused ("Enter a valid phone number.") otherwise, as when the number holds
	// a letter, an extension or a character that is not part of a number. An open clears the
	// refusal of an earlier one.
	Q_INVOKABLE void openSms(const QString &number);
	// Whether openSms opens a conversation for the text: what a dialog asks before it counts on one.
	Q_INVOKABLE bool canOpenSms(const QString &number) const;
	Q_INVOKABLE QString smsNumberForAddress(const QString &address) const;
	Q_INVOKABLE void startSmsFromCall(const QString &address);
	// The party the service names (Tovik7SmsParty::ofService): a number's digits, exactly 10 of
	// them with a leading "1" or with their "+" when they carry their own country code, a name, or
	// the service's own form of a number the typing rule refuses; empty when the text names no
	// party that can be shown. Reading the result again gives it unchanged.
	static QString phone(const QString &text);
	// Stable sort by the text of key: descending case-sensitive, ascending case-insensitive.
	static QVariantList sorted(const QJsonArray &items, const QString &key, bool descending);
	// The same, handed to done (asideFrame).
	void sortedLater(const QJsonArray &items, const QString &key, bool descending,
	                 std::function<void(QVariantList)> done);
	// A reply's rooms or SMS parties sorted by their latest message, with their unread total as
	// counted against the conversations hidden at the time; handed to done (asideFrame).
	struct Conversations {
		QVariantList list;
		int unread = 0;
		QSet<QString> hidden;
		// The conversations listed: room ids, or the parties' numbers.
		QSet<QString> listed;
	};
	void conversationsLater(const QJsonArray &items, bool sms, std::function<void(Conversations)> done);
	// The total of counted for its list, or both counted again if the hidden set changed since.
	void takeUnread(const Conversations &counted, bool sms);

	// History and message helpers (Tovik7ServiceHistory.cpp).
	QVariantList messages() const;
	// As stored: hidden or not.
	QVariantMap messageById(const QString &id) const;
	Q_INVOKABLE bool copyText(const QString &text);
	Q_INVOKABLE QString messageDate(const QString &value) const;
	Q_INVOKABLE QString messageDay(const QString &value) const;
	Q_INVOKABLE QString providerReceipt(const QString &status) const;
	Q_INVOKABLE QString receiptStatus(int status, bool sms) const;
	Q_INVOKABLE QString smsStatus(int status) const;
	Q_INVOKABLE QVariantList reactionBadges(const QVariantMap &message) const;
	Q_INVOKABLE bool canReact(const QVariantMap &message) const;
	Q_INVOKABLE QVariantList emojiSearch(const QString &query, const QString &category, int tone = 0) const;
	Q_INVOKABLE QString emojiImage(const QString &emoji) const;
	Q_INVOKABLE QString emojiText(const QString &text, int size = 22) const;

	// Server events (Tovik7ServiceEvents.cpp). Unread totals of the visible rooms and parties.
	int teamUnread() const;
	int smsUnread() const;
	// Reading and typing (Tovik7ServiceReading.cpp). Marks the inbound unread messages among ids
	// read on the server, one request at a time, while the user looks at them.
	Q_INVOKABLE void markDisplayed(const QVariantList &ids);
	// At quit, before the channel goes: the read mark under way is awaited, the page reports what
	// it shows once more and that mark is awaited too, all within QuitReadMarkMs. What the user
	// saw come in just before quitting is then read on the server, also for the next start.
	void settleReadMarks();
	static constexpr int QuitReadMarkMs = 2000;
	// Tells the open room's members the user types: at most once per 3000 ms.
	Q_INVOKABLE void notifyTyping();
	// "Ana is typing…", "Ana, Ben are typing…" for the open room; empty otherwise.
	QString typingText() const;
	// The messaging REST API under "sms_chat_api", with the chat token; a 401 is retried once
	// with a fresh token.
	void chatHttp(const QString &path, const QJsonObject &body, const QByteArray &verb, HttpDone done, bool retry);
	// Names one message of one conversation: "team:" or "sms:", the conversation's length, ":",
	// the conversation, ":", the id.
	QString messageKey(const QString &id, const QString &conversation, bool sms) const;
	// Read marks the server confirmed: remembered by key, and shown on the open conversation's
	// messages while it is still the same opening.
	void noteReadMarks(const QJsonArray &confirmed, const QString &conversation, bool sms, bool sameOpening);

	// Attachments (Tovik7ServiceAttachments.cpp). Descriptions of a message's files and of one
	// link or chosen file (local files allowed), and its display name.
	Q_INVOKABLE QVariantList attachmentLinks(const QVariant &files) const;
	Q_INVOKABLE QVariantMap attachmentInfo(const QUrl &url) const;
	Q_INVOKABLE QString attachmentName(const QUrl &url) const;
	// Opens the attachment with the system's default application: a remote one through a private
	// preview copy.
	Q_INVOKABLE void openAttachment(const QUrl &url);
	// Proposes where "Save as" puts the attachment, through attachmentSaveReady.
	Q_INVOKABLE void requestAttachmentSave(const QUrl &url);
	// replace: the user agreed to replace what is at destination (the file dialog asked); a name
	// taken otherwise is kept, and the save refused.
	Q_INVOKABLE void saveAttachment(const QUrl &source, const QUrl &destination, bool replace = false);
	Q_INVOKABLE void clearAttachmentStatus();
	// Downloads a remote sound or video as a preview copy for the viewer's player, which never
	// plays a link itself: a player follows any redirect, and every address a playlist names.
	Q_INVOKABLE void loadAttachmentMedia(const QUrl &url);
	// Copies or downloads source to the local file destination, or to a new preview copy that is
	// then opened when destination is empty. One download at a time; the result goes to
	// attachmentStatus.
	void transferAttachment(const QUrl &source, const QUrl &destination, bool replace);
	// Uploads the local files one after the other and calls done(true, uploaded + their links),
	// or done(false, []) at the first failure. Stops silently once generation is no longer the
	// send generation.
	void uploadFiles(QVariantList files, QJsonArray uploaded, const QString &token, quint32 generation,
	                 UploadDone done);
	// A new file location for a voice message, or an empty URL when its folder cannot be made.
	Q_INVOKABLE QUrl voiceRecordingFile();
	// Deletes file when it is a voice draft ("Voice-…" directly in the drafts folder); any other
	// file stays.
	Q_INVOKABLE void discardVoiceRecording(const QUrl &file);
	// Sending (Tovik7ServiceSend.cpp). One message of the open conversation: its checks, then the
	// SMS road or the team road through a record kept in the keychain until the server shows the
	// message back.
	Q_INVOKABLE void sendMessage(const QString &text, const QString &sender, const QVariantList &attachments,
	                             const QVariantList &forwardedFiles);
	// Sends the open room's saved record again, same id.
	Q_INVOKABLE void retryPendingTeamMessage();
	// Removes the open room's saved record when it can never be sent again (malformed, another
	// user's or room's); a record that can still be confirmed stays. The page asks the user first.
	Q_INVOKABLE void discardUnrecoverableTeamMessage();
	// retry: the room's saved record is read and sent again; otherwise a new record is made.
	void sendTeamSecure(const QString &text, const QVariantList &attachments, const QVariantList &forwardedFiles,
	                    bool retry);
	// Keychain account of a room's saved record, for this service endpoint and user.
	QString teamMessageKey(const QString &room) const;
	// Looks for the record's message in the room's newest history: at once, then 500, 1000 and
	// 1500 ms after each answer without it; done(found) unless the send was overtaken.
	void verifyTeamReceipt(const QJsonObject &record, quint32 generation, Confirmed done, int attempt);
	// The open team room's saved record into pendingTeamMessage, read from the keychain.
	void restorePendingTeamMessage();
	bool teamMessageNeedsRecovery() const {
		return mTeamMessageNeedsRecovery;
	}
	void setTeamMessageNeedsRecovery(bool needed);
	// Prefix of the signed-in user's chat settings: "tovik7/chat/<sha256>/".
	QString chatSettingsKey() const;
	// The chat setting of a conversation ("sms:<party>", "team:<id>") in a group ("muted/"). The
	// settings read "/" and "\\" in a key as groups and "%" as an escape: escaped there, "AMAZON/"
	// is not "AMAZON", and a number, a room or a name without them reads as it always did.
	QString chatSettingKey(QLatin1String group, const QString &conversation) const;

	bool isConnected() const;
	const Tovik7Endpoints &getEndpoints() const {
		return mEndpoints;
	}
	QString getDeviceId() const {
		return mDeviceId;
	}
	QObject *getConversationBatch();
	QObject *getSocial() const;
	QObject *getLiveChat() const;
	QObject *getSupervisor() const;
	QObject *getAssistant() const;

	// Conversation actions (Tovik7ServiceCommands.cpp) ---------------------------------------
	// Marks the selected rooms (or SMS parties when sms) read, or deletes them for the user,
	// through the conversation batch, one conversation at a time.
	Q_INVOKABLE void conversationAction(const QVariantList &ids, const QString &action, bool sms);
	// Hides messages of the open conversation for the user once the server confirms them all.
	Q_INVOKABLE void hideMessages(const QVariantList &ids);
	// Deletes the open conversation for the user, with the request id saved for it (reused until
	// the server confirms it).
	Q_INVOKABLE void deleteConversation();
	// Whether an unconfirmed deletion of the open conversation is saved.
	Q_INVOKABLE bool conversationDeletePending();
	// Settings key of the deletion of a room or SMS party for this user and line; a request id
	// saved under the older per-user key is carried over while the key holds none.
	QString conversationDeleteKey(const QString &conversationId, bool sms) const;
	// Ids per visibility request; messages per history page of a read mark, the offset it never
	// reaches, and its ids per mark request.
	static constexpr int VisibilityPage = 200;
	static constexpr int ReadPage = 100;
	static constexpr int ReadOffsetLimit = 10000;
	static constexpr int ReadChunk = 100;
	// ------------------------------------------------------------------------------------------

signals:
	void changed();
	// With the change that replaced the open conversation's list: the window reads it again.
	void messagesChanged();
	// With the change that touched one message of the list in place, or put it at the end:
	// the window changes that row alone. message is as `messages` shows it.
	void messageUpdated(const QString &id, const QVariantMap &message);
	void messageAdded(const QVariantMap &message);
	// With the change that moved users, rooms or smsParties: the rows of a large team follow
	// these, not every change of the service.
	void directoryChanged();
	// A sign-in or restore finished with the line provisioned.
	void authenticated();
	void loginCodeRequested();
	void loginCodeCountdownChanged();
	// The main window shows the messaging page (its SMS tab when sms).
	void openMessagingRequested(bool sms);
	// The main window shows the live chat.
	void openLiveChatRequested();
	// The page opens its save dialog on suggestion, then calls saveAttachment.
	void attachmentSaveReady(const QUrl &source, const QUrl &suggestion);
	// A message was confirmed; the page clears the draft of that target.
	void messageSent(const QString &target, bool sms, const QString &text);
	void teamMessageNeedsRecoveryChanged();
	// Conversation actions: a deletion was confirmed; hidden messages left the open conversation.
	void conversationDeleted();
	void messagesHidden();
	// The page reports the messages it shows now (markDisplayed), without waiting for its timer.
	void shownMessagesRequested();

private slots:
	// The application's "coreStarted" changed: the watch starts once it is true.
	void onCoreStartedChanged();

private:
	DECLARE_ABSTRACT_OBJECT
	friend struct Tovik7ServiceTestAccess;

	// The messaging channel, made with its signals and keep-alive on the first call.
	QWebSocket &socket();

	// Reads or makes the installation's identifier.
	static QString readDeviceId();
	// Once the core has started: calls and registrations are watched, a saved session restored.
	void startCoreWatch();
	void onCallStateChanged();
	void onRegistrationStateChanged(const std::shared_ptr<kestrova::Account> &account,
	                                kestrova::RegistrationState state);
	void countdownTick();
	// Posts a password or code sign-in request to the provisioning service.
	void postToProvisioning(const QString &path, const QJsonObject &body, HttpDone done);
	// Back from the core thread (Tovik7ServiceProvisioning.cpp).
	void onLineProvisioned();
	// The line was not made: text says why.
	void onLineRefused(const QString &text);
	// The channel (Tovik7ServiceChannel.cpp).
	void onBootstrapReply(bool ok, const QJsonValue &data);
	void onSocketConnected();
	void onSocketDisconnected();
	void onSocketError();
	// A frame read: its message, or its size when over FrameLimit (then not parsed). Any thread.
	struct ReadFrame {
		QJsonObject message;
		qsizetype oversized = 0;
	};
	static ReadFrame readFrame(const QString &text);
	void socketText(const QString &text);
	void handleFrame(const ReadFrame &frame);
	// The warning for a frame over FrameLimit, which is not read.
	void dropFrame(qsizetype bytes);
	// A frame as the socket hands it over: handled at once while this turn of the event loop has
	// spent less than its slice on frames, else queued, in order, for the turns that follow.
	void socketFrame(const QString &text);
	void drainFrames();
	void postDrain();
	// The first queued frame is ready when it needs no reading or its reading ended.
	bool nextFrameReady() const;
	void handleNextFrame();
	// Handles the next slice of the frame in hand; false when none was left.
	bool continueFrame();
	bool frameInHand() const {
		return bool(mFrameRest);
	}
	// The frame in hand's work on count items: each(i) for every one, then done; the first slice
	// now, the others in the turns that follow (continueFrame), later frames waiting for the end.
	void sliceFrame(qsizetype count, qsizetype slice, std::function<void(qsizetype, qsizetype)> range,
	                std::function<void()> done = {});
	// work's result on a list of count items handed to done: now for at most ReplySlice items,
	// else from a worker thread, the frame staying in hand until then (later frames wait for it).
	// work must not touch the service: it may outlive it.
	template <typename Result>
	void asideFrame(qsizetype count, std::function<Result()> work, std::function<void(Result)> done) {
		if (count <= ReplySlice) {
			done(work());
			return;
		}
		auto result = std::make_shared<Result>();
		startAside([work = std::move(work), result] { *result = work(); },
		           [done = std::move(done), result] { done(std::move(*result)); });
	}
	void startAside(std::function<void()> work, std::function<void()> done);
	// rest becomes the frame in hand, its next call in a drain to come.
	void holdFrame(std::function<bool()> rest);
	// A drain that found work of the frames under way on a worker thread stopped there: the end
	// of that work starts the next one. Watched by an object of the service, which goes with it.
	void drainAfter(const QFuture<void> &work);
	// The frame in hand waits for its work on a worker thread: the work's end starts the drain.
	bool frameAside() const {
		return mFrameRest && !mFrameAside.isFinished();
	}
	// Every pending request leaves the table; with call, each learns it failed.
	void dropPending(bool call);
	// Sign-out's part of messaging: the channel closed, the lists and tables emptied.
	void resetMessaging();
	void countUnread();
	static int unreadTotal(const QVariantList &list, bool sms, const QSet<QString> &hidden);
	// Sign-out's part of attachments: the download aborted, the status cleared, previews deleted.
	void resetAttachments();
	// The download of a remote attachment into destination (a preview copy when preview).
	struct AttachmentDownload;
	void download(const QVariantMap &description, const QString &destination, bool preview, bool replace,
	              bool media = false);
	// One hop of that download: a GET of url; a redirect the rule allows starts the next hop.
	void fetchAttachment(const std::shared_ptr<AttachmentDownload> &transfer, const QUrl &url);
	void endDownload(const std::shared_ptr<AttachmentDownload> &transfer, bool ok);
	// Copies a local file into save; the sentence of the result.
	static QString copyLocal(const QString &source, ChosenFileWriter &save);
	// Removes the previews of attachments a run that ended without its stop left: called as the
	// program starts, before any preview.
	static void removePreviewLeftovers();
	// Hands path to the desktop's default application; failure is the status when none took it.
	void openWithDefaultApp(const QString &path, const QString &failure);
	// The private folder of this session's preview copies, made on first use; empty when it cannot be.
	QString previewFolder();
	void putUpload(const std::shared_ptr<QFile> &file, const QString &mimeType, const QJsonObject &answer,
	               QVariantList files, QJsonArray uploaded, const QString &token, quint32 generation, UploadDone done);
	// A JSON value as text: a number gives its decimal form.
	static QString jsonText(const QJsonValue &value);
	void onTeammates(bool ok, const QJsonValue &result);
	void onSenders(bool ok, const QJsonValue &result);
	// The open room's title follows its room and its members' names.
	void refreshActiveTitle();
	// Opens the SMS conversation of a party's key, found by openSms or a notification's route.
	void openSmsParty(const QString &party);
	// The party openSms opens for a text: a typed number's, or a listed party's; empty when none.
	QString smsPartyOf(const QString &number) const;
	// A list the pages read, kept until what it is made of changes: a script walking the property
	// reads it whole again at every index, so that a list made anew at each read made the walk
	// over a large team cost the square of its size.
	struct ListView {
		QVariantList source;
		QSet<QString> hidden;
		quint64 stamp = 0;
		bool made = false;
		QVariantList list;
		bool holds(const QVariantList &from, const QSet<QString> &hiddenNow, quint64 stampNow) const {
			return made && source.isSharedWith(from) && stamp == stampNow && hidden == hiddenNow;
		}
	};
	QVariantList visible(const QVariantList &list, bool sms, ListView &view) const;
	// "team:<id>" or "sms:<number>": how hidden conversations are named.
	static QString conversationKey(const QVariantMap &entry, bool sms);
	// The steps of a send (Tovik7ServiceSend.cpp); each drops out once the send generation moved.
	struct SmsSend;
	struct TeamSend;
	void sendSms(const std::shared_ptr<SmsSend> &send);
	void finishSms(const std::shared_ptr<const SmsSend> &send, bool sent);
	// The chat token, then the upload of files; next(true, []) at once without files.
	void uploadForSend(const QVariantList &files, quint32 generation, UploadDone next);
	void checkSavedRecord(const std::shared_ptr<const TeamSend> &send, OrvelleKeychain::ReadResult &saved);
	void writeRecord(const std::shared_ptr<const TeamSend> &send, const QJsonArray &uploaded);
	void sendRecord(const std::shared_ptr<const TeamSend> &send, const QJsonObject &record);
	void settleRecord(const std::shared_ptr<const TeamSend> &send, const QJsonObject &record, bool confirmed);
	void removeRecord(const std::shared_ptr<const TeamSend> &send, const QJsonObject &record, qint32 status);
	bool teamRoomOpen(const QString &room) const;
	// sending false, no upload status.
	void endSend();
	// Sign-out and a lost connection: every step of the running send drops out, the awaited SMS
	// is forgotten without its completion, the send state is cleared.
	void abandonSend();
	// What the user hid on the server, checked a page at a time before the room and SMS lists and
	// the open history are shown (Tovik7ServiceCommands.cpp).
	void refreshConversationVisibility(bool sms, const QVariantList &list, int offset, int generation);
	void refreshVisibility(quint32 generation, const QString &target, bool sms, const QVariantList &list, int offset,
	                       const QVariantList &visibleSoFar);
	int currentEpoch() const;
	// A frame of the server that answers no request of ours.
	void serverEvent(const QJsonObject &frame);
	// The first slice of the records now, the rest in the turns that follow (continueFrame).
	void presenceEvent(const QJsonArray &entries);
	void presenceSlice(const QJsonArray &entries, qsizetype from, qsizetype to);
	// changed once at the end of this turn of the event loop, however many frames of the turn
	// ask for it: every change re-reads the window's bindings (the whole team among them).
	void changedLater();
	// A new SMS (isNew), or an update of one that a send, an event or the history told of: an
	// update of any other is kept nowhere.
	void smsEvent(const QJsonObject &payload, bool isNew);
	// The history being checked for hidden messages holds id.
	bool inHistoryCheck(const QString &id) const;
	// A new team message (isNew), or an update of one the open room knows: the open room's row
	// changes at once; another room's, or an update of a message nobody told of, changes nothing.
	void teamEvent(const QJsonObject &payload, bool isNew);
	// message, of id, goes where the open list's order by time puts it: the window hears of the
	// row added at the end, or of the list replaced.
	void placeRow(const QString &id, const QVariantMap &message);
	// The team events that came while the history was asked for and checked, in the list it
	// gives.
	QVariantList withCheckEvents(QVariantList list) const;
	// The open SMS party's number; empty while a room or nothing is open.
	QString openParty() const;
	// A desktop notification for a new message, unless it is the user's own, muted or in view.
	void notifyMessage(const QJsonObject &message, bool sms);
	// Reaction updates reach the cached messages with the conversation actions; least here.
	void applyReaction(const QVariantMap &update, const QString &conversation, bool sms);
	// Removes who stopped typing; runs every second.
	void sweepTyping();
	static bool applicationActive();
	// The sub-services' closures (Tovik7ServiceContext.cpp).
	void supervisorRequest(const QString &path, const QJsonObject &body, bool hasBody,
	                       std::function<void(int, const QJsonObject &)> done);
	void webRequest(const QString &prefix, const QString &operation, const QUrlQuery &query, const QJsonObject &body,
	                bool hasBody, int timeoutMs, std::function<void(int, const QJsonObject &)> done);
	QUrl crmWebBase() const;
	QString socialScopeKey() const;
	void requestAssistantPass(std::function<void(int, const QString &, const QString &, int, const QString &)> done);
	void endAssistantPass();
	// The click on a chat notification of this identity.
	void openNotificationRoute(const OrvelleNotificationRoute &route);
	// Sign-out's last step: the service's line of that identity leaves the core with its
	// credentials; an account of the user's own of the same identity stays.
	static void removeLineAccounts(const QString &identity, const QString &proxyHost);

	// The CRM API base with one "/" before path.
	QUrl crmUrl(const QString &path) const;
	QString accessToken() const;

	// Conversation actions (Tovik7ServiceCommands.cpp) ---------------------------------------
	using BatchDone = std::function<void(bool ok, const QString &error)>;
	// The batch's executor: one conversation's read or deletion.
	void runConversationAction(QString id, const QString &action, bool sms, BatchDone done);
	// Collects the unread inbound messages page by page, then marks them read in chunks; both stop
	// once the batch run they belong to is over.
	void conversationReadPage(const QString &id, bool sms, int offset, QSet<QString> unread, quint64 run,
	                          BatchDone done);
	void conversationReadCommit(const QString &id, bool sms, QList<QString> messageIds, quint64 run, BatchDone done);
	bool batchRunCurrent(quint64 run) const;
	// Applies a confirmed deletion: keys removed, the conversation hidden when the server says so,
	// closed when open, the directory reloaded.
	void conversationRemoved(const QString &conversation, bool sms, const QString &key, bool hidden);
	// Writes mHiddenConversations to the user's settings and recounts the unread totals.
	void saveHiddenConversations();
	bool mMessageActionBusy = false;
	// Generation of the hidden-conversation checks; a deletion or sign-out stops a running one.
	int mVisibilityGeneration = 0;
	// ------------------------------------------------------------------------------------------

	const Tovik7Endpoints mEndpoints = Tovik7Endpoints::fromSettings();
	OrvelleConversationBatch mConversationBatch{this};
	QNetworkAccessManager mNetwork;
	Tovik7SocialService *mSocial = nullptr;
	Tovik7LiveChatService *mLiveChat = nullptr;
	OrvelleSupervisor *mSupervisor = nullptr;
	Tovik7Assistant *mAssistant = nullptr;
	bool mProfileRequested = false;
	OrvelleSessionRefresh mSessionRefresh;
	QTimer mRestoreTimer;
	// The messaging channel, made on its first opening (socket()): a websocket loads the TLS
	// libraries as it is made, which the sign-in page has no use for. `connected` follows its state.
	std::unique_ptr<QWebSocket> mSocket;
	std::unique_ptr<OrvelleChatSocketHealth> mSocketHealth;
	QTimer mReconnectTimer;
	// Frames waiting for a later turn of the event loop (socketFrame), and this turn's slice. A
	// large one is being read aside.
	struct QueuedFrame {
		QString text;
		QFuture<ReadFrame> reading;
		bool aside = false;
	};
	QQueue<QueuedFrame> mIncomingFrames;
	bool mDrainPosted = false;
	// The rest of the frame in hand (its presence records or the list of a reply): each call
	// handles one slice and says whether more remains. A closed channel drops it, and moves the
	// generation on so that a slice under way is not put back.
	std::function<bool()> mFrameRest;
	quint32 mFrameRestGeneration = 0;
	// The worker thread's part of the frame in hand, if it has one (asideFrame).
	QFuture<void> mFrameAside;
	bool mFramesScheduled = false;
	QElapsedTimer mFrameSlice;
	int mFrameSliceMs = FrameSliceMs;
	bool mChangedPosted = false;
	// Reloads the directory and the open conversation after a burst of server events.
	QTimer mDirectoryTimer;
	QTimer mDirectoryPollTimer;
	QTimer mPresenceTimer;
	int mReconnectDelay = ReconnectFirstMs;
	// Runs while a connection has not yet lasted ReconnectSettleMs.
	QTimer mReconnectSettleTimer;
	int mRpcTimeoutMs = RpcTimeoutMs;
	QHash<QString, Pending> mPending;
	// The chat server's token from the last bootstrap, and the conversations the user hid.
	QString mChatToken;
	QSet<QString> mHiddenConversations;
	// What users, rooms and smsParties last gave (ListView).
	mutable ListView mUsersView;
	mutable ListView mRoomsView;
	mutable ListView mPartiesView;
	// The lists directoryChanged last told.
	QVariantList mToldUsers;
	QVariantList mToldRooms;
	QVariantList mToldParties;
	// Read for every inbound message (its mute): one object kept, as a new one per message costs
	// more than the message. Writes through any other QSettings of this process show in it at once.
	const QSettings mChatSettings;
	// chatSettingsKey's last result and what it was made from.
	struct ChatSettingsScope {
		QJsonObject session; // of which "crm" and "services" count
		QString identity;
		QString user;
		bool operator==(const ChatSettingsScope &other) const {
			return session == other.session && identity == other.identity && user == other.user;
		}
	};
	mutable ChatSettingsScope mChatSettingsScope;
	mutable QString mChatSettingsPrefix;
	// Counters that drop late replies; compared for equality only.
	quint32 mPresenceGeneration = 0;
	quint32 mDirectoryGeneration = 0;
	quint32 mConversationGeneration = 0;
	quint32 mSendGeneration = 0;
	bool mPresenceInFlight = false;
	// Presence updates that came while a presence request was under way, as a table of their
	// own: the newest of each user, within the table's bound, however long the request takes.
	Tovik7TeamState mPresenceQueue;
	QString mActiveTarget;
	QString mActiveTitle;
	bool mActiveSms = false;
	bool mConversationVisible = false;
	bool mSending = false;
	double mUploadProgress = 0;
	QString mUploadStatus;
	bool mAttachmentBusy = false;
	QString mAttachmentStatus;
	QVariantMap mAttachmentMedia;
	QPointer<QNetworkReply> mActiveTransfer;
	std::unique_ptr<QTemporaryDir> mPreviewDir;
	DesktopOpener mOpener;
	// The whole download's limit, in ms; tests shorten it.
	int mDownloadLimitMs = 60000;
	// The directory, as the last good replies gave it.
	QVariantList mTeammates;
	// The team reply mTeammates was built from; forgotten with the user id it was filtered by.
	QJsonArray mTeamReply;
	// Names of mTeammates by id: a name is looked up for every message that arrives.
	QHash<QString, QString> mTeammateNames;
	// Their presence is kept beside the bounded one of users the directory does not list.
	void listTeammates();
	QVariantList mRoomList;
	QVariantList mSmsPartyList;
	// Their room ids and parties' numbers.
	QSet<QString> mListedRooms;
	QSet<QString> mListedParties;
	// Unread totals over the visible rooms and parties, counted again by countUnread whenever
	// those lists or the hidden conversations change: the window reads them at every change.
	int mTeamUnread = 0;
	int mSmsUnread = 0;
	QVariantList mSenders;
	Tovik7TeamState mTeamState;
	Tovik7SmsState mSmsState;
	// The open conversation's history as stored, and the messages the user hid.
	QVariantList mMessages;
	// The row of a message of mMessages by id, read again whole only when a row it names no
	// longer holds that message: one change costs the same however long the conversation is.
	qsizetype rowOf(const QString &id) const;
	mutable QHash<QString, qsizetype> mRowOf;
	// The list the index was made of.
	mutable const void *mRowsData = nullptr;
	mutable qsizetype mRowsSize = -1;
	// The window hears of the open list with the next `changed`: that it was replaced, or which
	// of its rows changed in place or came at its end.
	void messagesReplaced();
	void rowChanged(const QString &id, bool added);
	void tellMessages();
	// A message as `messages` shows it, with the reactions kept for it; false when it is hidden.
	bool shown(const QVariant &element, const QString &key, QVariantMap &message) const;
	quint64 mMessagesRevision = 0;
	quint64 mMessagesTold = 0;
	// The history asked for and checked for hidden messages, under its request's generation: its
	// ids once it came, and the team events that came meanwhile, by message id.
	struct HistoryCheck {
		quint32 generation = 0;
		QSet<QString> ids;
		QHash<QString, QVariantMap> events;
	};
	HistoryCheck mHistoryCheck;
	QList<std::pair<QString, bool>> mRowsChanged;
	bool mHistoryReady = true;
	QSet<QString> mHiddenMessageKeys;
	qint64 mLastTypingNotice = 0;
	QVariantMap mPendingTeamMessage;
	bool mTeamMessageNeedsRecovery = false;
	quint32 mPendingRecordGeneration = 0;
	// Who types in which room, until when (ms since the epoch).
	struct Typing {
		QString room;
		qint64 until = 0;
	};
	// The typists of rooms the program knows, the ones heard of last: a team of a thousand at most
	// types at once, and the typing text reads them all at each change.
	static constexpr qsizetype TypingKept = 1000;
	Tovik7BoundedStore<QString, Typing> mTyping{TypingKept};
	QTimer mTypingTimer;
	// Read marks: one request at a time; the messages the server confirmed as read.
	bool mMarkInFlight = false;
	QSet<QString> mMarkedKeys;
	// The quit's wait for the read mark under way, ended by its reply.
	QPointer<QEventLoop> mReadMarkWait;
	void awaitReadMark(const QDeadlineTimer &deadline);
	// The SMS a send waits for, and what to tell it once its status is known.
	QString mAwaitedSms;
	std::function<void(bool sent)> mSmsCompletion;
	Delay mSendDelay = [this](int ms, std::function<void()> step) { QTimer::singleShot(ms, this, std::move(step)); };
	// Whether the application is the active one; tests turn it.
	std::function<bool()> mApplicationActive = &Tovik7Service::applicationActive;
	// Shows a chat notification (channel, target, title, message id); tests record it.
	std::function<void(const QString &, const QString &, const QString &, const QString &)> mChatNotifier =
	    [this](const QString &channel, const QString &target, const QString &title, const QString &id) {
		    showChatNotification(channel, target, title, id);
	    };
	QTimer mLineNumberTimer;
	bool mLineNumberPending = false;
	QTimer mCountdownTimer;
	QString mLoginCodeEmail;
	qint64 mLoginCodeDeadline = 0;
	// The session document: the provisioning login reply without its enrollment URL.
	QJsonObject mSession;
	QString mError;
	QString mDisplayName;
	QString mActiveNumber;
	QString mLineIdentity;
	QString mDeviceId;
	QString mCurrentUserId;
	QString mCallStatus = QStringLiteral("Offline");
	QString mSessionNotice;
	OrvelleSessionStore *mSessionStore = nullptr;
	qint64 mSaveGeneration = 0;
	bool mRestoring = false;
	bool mTrayNotificationsReady = false;
	bool mBusy = false;
	bool mSignedIn = false;
	bool mRemember = false;
	// Raised by sign-out (and by the destructor); replies and posted steps of an older value are
	// dropped. Shared, so that a step posted to the core thread compares it there without
	// touching the service.
	const std::shared_ptr<std::atomic<int>> mEpoch = std::make_shared<std::atomic<int>>(0);
	bool mCoreWatched = false;
	// The scope last handed to the social and live chat services; none before the first.
	std::optional<QString> mSocialScope;
	// Milliseconds since the epoch; tests turn it.
	Clock mNow;

	// ---- Conversation actions: templates, groups, mute, reactions (Tovik7ServiceTemplates.cpp,
	// Tovik7ServiceGroups.cpp, Tovik7ServiceMute.cpp, Tovik7ServiceReactions.cpp) ----
	// messageActionBusy (above) also covers a reaction change, a rename, a member change and a mute
	// change of a team room: one conversation action at a time.
	Q_PROPERTY(QVariantList messageTemplates MEMBER mMessageTemplates NOTIFY templatesChanged)
	Q_PROPERTY(bool templatesLoading MEMBER mTemplatesLoading NOTIFY templatesChanged)
	Q_PROPERTY(bool templateBusy MEMBER mTemplateBusy NOTIFY templatesChanged)
	Q_PROPERTY(bool templateHasMore MEMBER mTemplateHasMore NOTIFY templatesChanged)
	Q_PROPERTY(bool templatesCanCreate MEMBER mTemplatesCanCreate NOTIFY templatesChanged)
	Q_PROPERTY(bool templatesCanUpdate MEMBER mTemplatesCanUpdate NOTIFY templatesChanged)
	Q_PROPERTY(bool templatesCanDelete MEMBER mTemplatesCanDelete NOTIFY templatesChanged)
	Q_PROPERTY(QString templateError MEMBER mTemplateError NOTIFY templatesChanged)
	Q_PROPERTY(bool creatingGroup MEMBER mCreatingGroup NOTIFY changed)
	Q_PROPERTY(QString groupError MEMBER mGroupError NOTIFY changed)
	Q_PROPERTY(QVariantMap groupDetails MEMBER mGroupDetails NOTIFY changed)
	Q_PROPERTY(bool notificationsMuted MEMBER mNotificationsMuted NOTIFY changed)
	Q_PROPERTY(bool notificationSettingAvailable MEMBER mNotificationSettingAvailable NOTIFY changed)

public:
	// Length limits of a template, in bytes of UTF-8.
	static constexpr int TemplateTitleLimit = 255;
	static constexpr int TemplateContentLimit = int(Tovik7Chat::TextLimit);
	static constexpr int TemplatePageSize = 50;
	// Longest group name, in code points.
	static constexpr int GroupNameLimit = 120;

	// Message templates: the CRM's shared library of the user.
	Q_INVOKABLE void refreshTemplates(const QString &search = QString());
	Q_INVOKABLE void moreTemplates();
	Q_INVOKABLE void loadTemplate(const QString &id);
	// Creates when id is blank, else updates that revision.
	Q_INVOKABLE void saveTemplate(const QString &id, const QString &revision, const QString &title,
	                              const QString &content);
	Q_INVOKABLE void deleteTemplate(const QString &id, const QString &revision);

	// Team groups: a new group of teammates, and the open group's details, name and members.
	Q_INVOKABLE void createGroup(const QVariantList &ids);
	Q_INVOKABLE void clearGroupError();
	Q_INVOKABLE void loadGroupDetails();
	Q_INVOKABLE void renameGroup(const QString &name);
	Q_INVOKABLE void updateGroupMembers(const QVariantList &ids);

	// Mute of the open conversation: asked again whenever a conversation becomes the open one.
	void refreshNotificationSetting();
	Q_INVOKABLE void setNotificationsMuted(bool muted);

	// Reactions of the open conversation's messages: the user's own change is saved on this
	// computer before it is sent, and stays until a reply settles it.
	Q_INVOKABLE bool reactionPending(const QString &id) const;
	Q_INVOKABLE void refreshReaction(const QString &id);
	Q_INVOKABLE void setReaction(const QString &id, const QString &emoji);
	Q_INVOKABLE void retryReaction(const QString &id);
	// Forgets the saved change of a message that no retry can settle, so that it may be reacted
	// to again.
	Q_INVOKABLE void discardReaction(const QString &id);

signals:
	void templatesChanged();
	void templateLoaded(const QVariantMap &value);
	void templateSaved(const QVariantMap &value);
	void templateDeleted(const QString &id);
	void groupCreated();
	void groupUpdated();

private:
	QUrl templateUrl(const QString &suffix) const;
	static QString templateFailure(int status, const QByteArray &body);
	void loadTemplatePage(int page, bool append);
	// A template save or delete reply: done with the reply's data when it succeeded.
	void templateMutation(const QUrl &url, const QJsonObject &body, const QByteArray &verb,
	                      std::function<void(const QJsonObject &data)> done);
	void submitReaction(const QString &id, const QJsonObject &body, bool retry);
	// The settings key of the open conversation's saved reaction change of message id.
	QString reactionRequestKey(const QString &id) const;
	// message's reactions into the cache, and message merged with the cached record.
	QVariantMap cacheReaction(const QVariantMap &message, const QString &conversation, bool sms);
	// Stores record under key, or drops the key when the record holds nothing to merge.
	void keepReaction(const QString &key, const QVariantMap &record);
	// Sign-out's part of the conversation actions.
	void resetConversationActions();
	void setMuteFlag(const QString &key, bool muted);

	// Message key → reaction record; emptied at sign-out. The channel's updates are kept for the
	// conversations the directory lists and the open one, and the records of a conversation that
	// is neither go with the next list. The open conversation's messages carry their own merged
	// reactions: what the records add is for the conversations not open, until their history
	// brings the reactions again. Five thousand, the first page of fifty messages of a hundred
	// conversations, the oldest written going first.
	static constexpr qsizetype ReactionsKept = 5000;
	Tovik7BoundedStore<QString, QVariantMap> mReactionCache{ReactionsKept};
	// Whether the directory lists the conversation, or it is the open one.
	bool knownConversation(const QString &conversation, bool sms) const;
	// Drops the reaction records of conversations no longer known.
	void forgetUnknownReactions();
	QVariantList mMessageTemplates;
	bool mTemplatesLoading = false;
	bool mTemplateBusy = false;
	bool mTemplateHasMore = false;
	bool mTemplatesCanCreate = false;
	bool mTemplatesCanUpdate = false;
	bool mTemplatesCanDelete = false;
	QString mTemplateError;
	QString mTemplateSearch;
	int mTemplatePage = 0;
	quint32 mTemplateListGeneration = 0;
	quint32 mTemplateGeneration = 0;
	bool mCreatingGroup = false;
	QString mGroupError;
	QVariantMap mGroupDetails;
	quint32 mGroupCreation = 0;
	bool mNotificationsMuted = false;
	bool mNotificationSettingAvailable = false;
	// ---- end of the conversation actions ----
};
