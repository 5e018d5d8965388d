// The driver of the telephony core: creates the core from the configuration file and the
// factory file, brings old files up to date, starts it, pumps it every 20 ms in the core thread
// and re-emits its callbacks as signals (the event bus of the telephony layer), applying the
// incoming-call policy and starting the OpenID sign-ins on the way. One per process; everything
// but create() and getInstance() runs in the core thread.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/Listener.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <kestrova/core.h>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

class CoreSecrets;
class DeferredCallQueue;
class LoggerModel;
class MagicSearchModel;
class OIDCModel;
class QThread;
class QTimer;

namespace kestrova {
class Account;
class AudioDevice;
class AuthInfo;
class CallLog;
class CallStats;
class ChatMessage;
class ChatMessageReaction;
class EventLog;
class Friend;
class FriendList;
class PresenceModel;
} // namespace kestrova

class CoreModel : public ::Listener<kestrova::Core, kestrova::CoreListener>,
                  public kestrova::CoreListener,
                  public AbstractObject {
	Q_OBJECT
public:
	using CorePtr = std::shared_ptr<kestrova::Core>;

	// The existing instance (configPath is then ignored), or a new one made in the calling thread
	// and moved to coreThread. The instance is released when coreThread finishes.
	static std::shared_ptr<CoreModel> create(const QString &configPath, QThread *coreThread);
	// Null before create() and once the core thread has finished. Any thread.
	static std::shared_ptr<CoreModel> getInstance();
	// The core of the process-wide driver; null without a driver or before its start(). Core
	// thread.
	static std::shared_ptr<kestrova::Core> currentCore();
	// Runs fn in the core thread and returns once it has run; the calling thread keeps
	// processing its events meanwhile. At once in the core thread; nothing without a driver.
	static void postModelSync(const std::function<void()> &fn);

	~CoreModel() override;

	std::shared_ptr<kestrova::Core> getCore();
	std::shared_ptr<LoggerModel> getLogger();
	bool isInitialized() const;

	// Creates, configures and starts a new core (replacing any previous one) and pumps it.
	void start();
	// Points the factory's download folder at the user's folder for received files.
	void setPathsAfterCreation();
	// Takes effect at the next start().
	void setConfigPath(const QString &path);

	void searchInMagicSearch(const QString &filter, int sourceFlags, KestrovaEnums::MagicSearchAggregation aggregation,
	                         int maxResults);

	// The last remote-provisioning outcome the core reported (Skipped before any report).
	kestrova::ConfiguringState getLastConfiguringStatus() const;
	QString getLastConfiguringMessage() const;

	// Remote provisioning and version check (CoreModelProvisioning.cpp).
	// A provisioning address as the core takes it (see FetchConfig::getFetchConfig).
	QString getFetchConfig(QString path, bool *error);
	// Checks the address and asks the shell to apply it (requestFetchConfig, or
	// fetchConfigFailed). While the core does not run the request is parked until the next
	// change of its global state, and is then always confirmed by the user.
	void useFetchConfig(QString path, bool askForConfirmation);
	// Hands the address to the core and asks for a restart (requestRestart); false when there
	// is no address or core, or the core refused it.
	bool setFetchConfig(QString path);
	// Asks the core whether a newer version exists, when the settings allow checking; the
	// answer comes as versionUpdateCheckResultReceived.
	void checkForUpdate(const std::string &version, bool requestedByUser);
	// Whether the last version check was asked for by the user (checkForUpdate sets it).
	bool isCheckVersionRequestedByUser() const;

	// The calls waiting for the default account's registration.
	DeferredCallQueue *getDeferredCalls() const;
	// The chat room created last through ToolModel, kept alive until the next one.
	std::shared_ptr<kestrova::ChatRoom> getLastCreatedChatRoom() const;
	void setLastCreatedChatRoom(const std::shared_ptr<kestrova::ChatRoom> &chatRoom);

	// The remaining time of every running OpenID sign-in, as oidcRemainingTimeBeforeTimeoutChanged.
	void refreshOidcRemainingTime();

	// Listener of the core: each callback is emitted as the signal of the same name without
	// "on" (see the signals); the ones that decide something say so.
	void onAccountAdded(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account) override;
	// Makes the first remaining account the default when none is left, then announces.
	void onAccountRemoved(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account) override;
	void onAccountRegistrationStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account,
	                                       kestrova::RegistrationState state, const std::string &message) override;
	// A bearer request with an authorization server starts an OpenID sign-in first.
	void onAuthenticationRequested(const CorePtr &core, const std::shared_ptr<kestrova::AuthInfo> &authInfo,
	                               kestrova::AuthMethod method) override;
	void onCallEncryptionChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call, bool on,
	                             const std::string &authenticationToken) override;
	// A missed call first announces unread notifications.
	void onCallLogUpdated(const CorePtr &core, const std::shared_ptr<kestrova::CallLog> &callLog) override;
	// The incoming-call policy (auto-answer, notification, configured command, presence).
	void onCallStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
	                        kestrova::Call::State state, const std::string &message) override;
	void onCallStatsUpdated(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
	                        const std::shared_ptr<const kestrova::CallStats> &stats) override;
	void onCallCreated(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call) override;
	void onChatRoomRead(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom) override;
	void onChatRoomStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                            kestrova::ChatRoom::State state) override;
	void onConferenceInfoReceived(const CorePtr &core,
	                              const std::shared_ptr<const kestrova::ConferenceInfo> &conferenceInfo) override;
	void onConferenceStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Conference> &conference,
	                              kestrova::Conference::State state) override;
	// Stores the outcome as the last configuring status first.
	void onConfiguringStatus(const CorePtr &core, kestrova::ConfiguringState status,
	                         const std::string &message) override;
	void onDefaultAccountChanged(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account) override;
	void onDtmfReceived(const CorePtr &lc, const std::shared_ptr<kestrova::Call> &call, int dtmf) override;
	void onEcCalibrationResult(const CorePtr &core, kestrova::EcCalibratorStatus status, int delayMs) override;
	void onFirstCallStarted(const CorePtr &core) override;
	void onGlobalStateChanged(const CorePtr &core, kestrova::GlobalState state, const std::string &message) override;
	void onIsComposingReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room) override;
	void onLastCallEnded(const CorePtr &core) override;
	void onLogCollectionUploadStateChanged(const CorePtr &core, kestrova::Core::LogCollectionUploadState state,
	                                       const std::string &info) override;
	void onLogCollectionUploadProgressIndication(const CorePtr &lc, size_t offset, size_t total) override;
	// Nothing with the chat disabled or for an account not registered; notifies incoming messages.
	void onMessageReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
	                       const std::shared_ptr<kestrova::ChatMessage> &message) override;
	void onMessagesReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
	                        const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages) override;
	// Reactions are relayed unless the chat is disabled.
	void onNewMessageReaction(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                          const std::shared_ptr<kestrova::ChatMessage> &message,
	                          const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction) override;
	void
	onNotifyPresenceReceivedForUriOrTel(const CorePtr &core, const std::shared_ptr<kestrova::Friend> &contact,
	                                    const std::string &uriOrTel,
	                                    const std::shared_ptr<const kestrova::PresenceModel> &presenceModel) override;
	void onNotifyPresenceReceived(const CorePtr &core, const std::shared_ptr<kestrova::Friend> &contact) override;
	void onQrcodeFound(const CorePtr &core, const std::string &result) override;
	void onReactionRemoved(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                       const std::shared_ptr<kestrova::ChatMessage> &message,
	                       const std::shared_ptr<const kestrova::Address> &address) override;
	void onTransferStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
	                            kestrova::Call::State state) override;
	// Adds the check-requested-by-user flag.
	void onVersionUpdateCheckResultReceived(const CorePtr &core, kestrova::VersionUpdateCheckResult result,
	                                        const std::string &version, const std::string &url) override;
	// The list and then each of its contacts, 500 ms later.
	void onFriendListRemoved(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList) override;
	void onFriendListCreated(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList) override;
	void onAudioDevicesListUpdated(const CorePtr &core) override;
	void onAudioDeviceChanged(const CorePtr &core, const std::shared_ptr<kestrova::AudioDevice> &device) override;
	// Tells the user which of their files was not read, why, and where it is kept.
	void onStoreReadFailed(const CorePtr &core, kestrova::StoreKind store, const std::string &file,
	                       const std::string &keptAs, kestrova::StoreReadFault fault) override;
	// Tells the user, once a run, which of their files no longer takes their changes.
	void onStoreWriteFailed(const CorePtr &core, kestrova::StoreKind store, const std::string &file) override;

signals:
	// Raised by the program itself.
	void friendCreated(const std::shared_ptr<kestrova::Friend> &f);
	void friendRemoved(const std::shared_ptr<kestrova::Friend> &f);
	void friendUpdated(const std::shared_ptr<kestrova::Friend> &f);
	void bearerAccountAdded();
	void unreadNotificationsChanged();
	void magicSearchResultReceived(QString filter);
	void messageReadInChatRoom(const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	void oidcRemainingTimeBeforeTimeoutChanged(int remainingTime);
	void forceOidcTimeout();
	void timeoutTimerStarted();
	void timeoutTimerStopped();
	void oidcRequestFailed(QString error);
	// Remote provisioning, for the shell: apply the address (after asking when told to), tell
	// the user it failed, restart the core.
	void requestFetchConfig(QString path, bool askForConfirmation);
	void fetchConfigFailed(QString message);
	void requestRestart();
	// A secret of the core's set-up (a provisioning address, the directories' passwords) could not
	// be read from or kept in the keychain: the sentence to show (CoreSecrets).
	void keychainFailed(QString message);
	// A file of the data folder (contacts, call history, conversations, meetings) could not be read
	// at the start: the sentence to show.
	void storeNotRead(QString message);
	void storeNotWritten(QString message);

	// The core's callbacks.
	void accountAdded(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account);
	void accountRemoved(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account);
	void accountRegistrationStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account,
	                                     kestrova::RegistrationState state, const std::string &message);
	void authenticationRequested(const CorePtr &core, const std::shared_ptr<kestrova::AuthInfo> &authInfo,
	                             kestrova::AuthMethod method);
	void callEncryptionChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call, bool on,
	                           const std::string &authenticationToken);
	void callLogUpdated(const CorePtr &core, const std::shared_ptr<kestrova::CallLog> &callLog);
	void callStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call, kestrova::Call::State state,
	                      const std::string &message);
	void callStatsUpdated(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
	                      const std::shared_ptr<const kestrova::CallStats> &stats);
	void callCreated(const std::shared_ptr<kestrova::Call> &call);
	void chatRoomRead(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	void chatRoomStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                          kestrova::ChatRoom::State state);
	void conferenceInfoReceived(const CorePtr &core,
	                            const std::shared_ptr<const kestrova::ConferenceInfo> &conferenceInfo);
	void conferenceStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Conference> &conference,
	                            kestrova::Conference::State state);
	void configuringStatus(const CorePtr &core, kestrova::ConfiguringState status, const std::string &message);
	void defaultAccountChanged(const CorePtr &core, const std::shared_ptr<kestrova::Account> &account);
	void dtmfReceived(const CorePtr &lc, const std::shared_ptr<kestrova::Call> &call, int dtmf);
	void ecCalibrationResult(const CorePtr &core, kestrova::EcCalibratorStatus status, int delayMs);
	void firstCallStarted();
	void globalStateChanged(const CorePtr &core, kestrova::GlobalState gstate, const std::string &message);
	void isComposingReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room);
	void lastCallEnded();
	void logCollectionUploadStateChanged(const CorePtr &core, kestrova::Core::LogCollectionUploadState state,
	                                     const std::string &info);
	void logCollectionUploadProgressIndication(const CorePtr &lc, size_t offset, size_t total);
	void messageReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
	                     const std::shared_ptr<kestrova::ChatMessage> &message);
	// Raised by the chat mirror when its room reports a message it sent.
	void messageSent(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
	                 const std::shared_ptr<const kestrova::EventLog> &message);
	void messagesReceived(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &room,
	                      const std::list<std::shared_ptr<kestrova::ChatMessage>> &messages);
	void newMessageReaction(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                        const std::shared_ptr<kestrova::ChatMessage> &message,
	                        const std::shared_ptr<const kestrova::ChatMessageReaction> &reaction);
	void notifyPresenceReceivedForUriOrTel(const CorePtr &core, const std::shared_ptr<kestrova::Friend> &kestrovaFriend,
	                                       const std::string &uriOrTel,
	                                       const std::shared_ptr<const kestrova::PresenceModel> &presenceModel);
	void notifyPresenceReceived(const CorePtr &core, const std::shared_ptr<kestrova::Friend> &kestrovaFriend);
	void qrcodeFound(const CorePtr &core, const std::string &result);
	void reactionRemoved(const CorePtr &core, const std::shared_ptr<kestrova::ChatRoom> &chatRoom,
	                     const std::shared_ptr<kestrova::ChatMessage> &message,
	                     const std::shared_ptr<const kestrova::Address> &address);
	void transferStateChanged(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call,
	                          kestrova::Call::State state);
	void versionUpdateCheckResultReceived(const CorePtr &core, kestrova::VersionUpdateCheckResult result,
	                                      const std::string &version, const std::string &url,
	                                      bool checkRequestedByUser);
	void friendListRemoved(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList);
	void friendListCreated(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList);
	void audioDevicesListUpdated(const CorePtr &core);
	void audioDeviceChanged(const CorePtr &core, const std::shared_ptr<kestrova::AudioDevice> &device);

private:
	CoreModel(const QString &configPath, QThread *coreThread);

	// The user's configuration file and the factory file under it.
	std::pair<std::string, std::string> configFiles() const;
	void setPathBeforeCreation();
	void migrate();
	void setPathAfterStart();
	// Emitted 500 ms after a friend-list callback: the list's signal, then one per contact.
	void announceFriendList(const CorePtr &core, const std::shared_ptr<kestrova::FriendList> &friendList, bool created);
	// Incoming-call policy steps (CoreModelCallPolicy.cpp).
	bool autoAnswer(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call);
	void notifyIncomingCall(const std::shared_ptr<kestrova::Call> &call);
	void runConfiguredCommand(const CorePtr &core, const std::shared_ptr<kestrova::Call> &call);

	std::shared_ptr<kestrova::Core> mCore;
	std::shared_ptr<LoggerModel> mLogger;
	QString mConfigPath;
	QTimer *mIterateTimer = nullptr;
	std::shared_ptr<MagicSearchModel> mMagicSearch;
	DeferredCallQueue *mDeferredCalls = nullptr;
	CoreSecrets *mSecrets = nullptr;
	std::shared_ptr<kestrova::ChatRoom> mLastCreatedChatRoom;
	// A model deletes itself once finished.
	QMap<QString, QPointer<OIDCModel>> mOpenIdConnections;
	kestrova::ConfiguringState mConfigStatus = kestrova::ConfiguringState::Skipped;
	QString mConfigMessage;
	bool mStarted = false;
	bool mCheckVersionRequestedByUser = false;

	static std::mutex gCoreModelMutex;
	static std::shared_ptr<CoreModel> gCoreModel;
	DECLARE_ABSTRACT_OBJECT
};
