// Static helpers of the telephony layer, run in the core thread: reading addresses, the names
// shown for them, the contacts and local accounts behind them, presence in both directions, the
// user agent, the program's friend lists, sound devices, placing calls and conferences, finding
// and creating chat rooms, and the rich-text form and summaries of messages. No instance is ever
// made.
#pragma once

#include "model/tool/AddressReader.h"
#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <kestrova/enums.h>
#include <kestrova/media.h>
#include <list>
#include <memory>
#include <string>

class CallModel;

namespace kestrova {
class Account;
class Address;
class Call;
class ChatMessage;
class ChatRoom;
class Conference;
class ConferenceParams;
class Config;
class Content;
class Friend;
class FriendList;
class ParticipantDevice;
class PresenceModel;
} // namespace kestrova

class ToolModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	// Addresses (ToolModelIdentity.cpp). The one reading of an address text (AddressReader), with
	// the default account's domain for a number or a name alone.
	static AddressReading readAddress(const QString &address);
	// The address readAddress gives; null when the text does not interpret.
	static std::shared_ptr<kestrova::Address> interpretUrl(const QString &address);
	// The default account's domain; empty without a default account.
	static QString defaultDomain();
	// First non-empty of: the contact's name, the address's display name, the display name of
	// the identity of the local account at that address, its user name, its URI. Empty only for
	// a null address. The address's display name and user name are shown as
	// AddressReader::showable() writes them.
	static QString getDisplayName(const std::shared_ptr<const kestrova::Address> &address);
	// The same for a text; the text itself (showable) when it does not interpret.
	static QString getDisplayName(QString address);
	// The party of a call as the calls window, the call history and the notifications name it: the
	// name of a contact the user keeps or of a local account at the address; else the address
	// reached (PartyName::reached), whatever name the address carries.
	static QString getPartyName(const std::shared_ptr<const kestrova::Address> &address);
	// The name a party from outside gives itself, shown beside the address reached
	// (PartyName::claimed); empty for a contact the user keeps or a local account.
	static QString getClaimedName(const std::shared_ptr<const kestrova::Address> &address);
	// Whether a contact is one the user keeps, not a directory's answer.
	static bool isOwnContact(const std::shared_ptr<const kestrova::Friend> &contact);

	// The contact behind an address: from the contact caches, else from the core (then cached).
	// An unresolved address is searched in the remote directories once, in the background; a
	// later lookup finds what the search brought.
	static std::shared_ptr<kestrova::Friend>
	findFriendByAddress(const std::shared_ptr<const kestrova::Address> &address);
	static std::shared_ptr<kestrova::Friend> findFriendByAddress(const QString &address);
	// The first local account (in list order) whose identity weakly equals the address.
	static std::shared_ptr<kestrova::Account> findAccount(const std::shared_ptr<const kestrova::Address> &address);
	static std::shared_ptr<kestrova::Account> findAccount(const QString &address);
	// The address as its URI alone (no display name, no parameters): the key the contact caches
	// and the waiting calls know it by. Empty for a null address. Any thread.
	static QString uriOnly(const std::shared_ptr<const kestrova::Address> &address);

	// Whether the address is one of the user's own: the default account's contact address, or,
	// without a default account, the contact address of any account (text) / a local identity
	// (address).
	static bool isMe(const QString &address);
	static bool isMe(const std::shared_ptr<const kestrova::Address> &address);
	// Whether the address is the default account's contact address.
	static bool isLocal(const QString &address);
	// Whether the device is this client in the conference: its address is exactly the contact
	// address of the local account of the conference's own participant (false without one).
	static bool isLocal(const std::shared_ptr<kestrova::Conference> &conference,
	                    const std::shared_ptr<const kestrova::ParticipantDevice> &device);

	// The product part of the SIP user agent: "<product>/<version> (<device>) <os>/<version>
	// Qt/<version> KestrovaSDK", the device name with its backslashes and parentheses escaped,
	// without apostrophes.
	static QString computeUserAgent(const std::shared_ptr<kestrova::Config> &config);
	// Hooks of the downloadable codecs, run in the core thread at every start of the core; no
	// codec is downloadable yet, so both only check their thread.
	static void updateCodecs();
	static void loadDownloadedCodecs();
	// The core's "proxy_<n>" section of the account, or "account" for an account not in its list.
	static std::string configAccountSection(const std::shared_ptr<kestrova::Account> &account);

	// Friend lists and presence (ToolModelLookup.cpp).
	// The names of the program's own list and of the cache of the remote directories.
	inline static const std::string AppFriendList = "app_friends";
	inline static const std::string LdapFriendList = "ldap_friends";
	// The core's list of that name, made (and for "ldap_friends" typed as a cache of a remote
	// directory) when missing.
	static std::shared_ptr<kestrova::FriendList> getFriendList(const std::string &name);
	static std::shared_ptr<kestrova::FriendList> getAppFriendList();
	static std::shared_ptr<kestrova::FriendList> getLdapFriendList();
	// Whether that very contact object is in the list.
	static bool friendIsInFriendList(const std::shared_ptr<kestrova::FriendList> &list,
	                                 const std::shared_ptr<kestrova::Friend> &contact);
	static KestrovaEnums::Presence corePresenceModelToAppPresence(std::shared_ptr<const kestrova::PresenceModel> model);
	// Null for Undefined. A non-empty note goes to the model's first service in the current
	// locale's language.
	static std::shared_ptr<kestrova::PresenceModel> appPresenceToCorePresenceModel(KestrovaEnums::Presence presence,
	                                                                               QString note);

	// Sound devices and calls (ToolModelLookup.cpp).
	static std::shared_ptr<kestrova::AudioDevice> findAudioDevice(const QString &id,
	                                                              kestrova::AudioDevice::Capabilities capability);
	// {"id", "display_name"}; a null device reads "Unknown device name".
	static QVariantMap createVariant(const std::shared_ptr<const kestrova::AudioDevice> &device);
	static std::shared_ptr<kestrova::Call> getCallByRemoteAddress(const QString &address);

	// Rich text (ToolModel.cpp).
	// The text as a paragraph of rich text: escaped, links as anchors (unless the option
	// "noLink" is true), mentions of the room's participants as "mention:" anchors and the
	// occurrences of textToBold in bold. Only plain text is ever searched for mentions and
	// bold parts, so neither can reach into markup. chatRoom may be null (no mentions).
	static QString encodeTextToQmlRichFormat(const QString &text, const QString &textToBold, const QVariantMap &options,
	                                         const std::shared_ptr<kestrova::ChatRoom> &chatRoom);
	// `text` escaped with the occurrences of `part` in bold (see UtilsBase::boldTextPart).
	static QString boldTextPart(const QString &text, const QString &part);

	// Message summaries (ToolModelMessages.cpp): the one line that stands for a message in
	// notifications, conversation lists and replies. A list of contents reads as its first
	// non-empty text, a voice recording, a meeting invitation, the summary of a multipart, or
	// else the names of its files joined by ", ".
	static QString getMessageFromContent(const std::list<std::shared_ptr<kestrova::Content>> &contents);
	static QString getMessageFromContent(const std::shared_ptr<kestrova::Content> &content);
	// A retracted message reads as deleted (by the user or by the sender); empty for null.
	static QString getMessageFromMessage(const std::shared_ptr<kestrova::ChatMessage> &message);

	// Calls and conferences (ToolModelCalls.cpp).
	enum class CallCreation {
		Placed,   // the core placed the call
		Deferred, // waits for the default account's registration (see DeferredCallQueue)
		Failed    // refused; *error holds the message when one applies
	};
	// Places a call to the address with the options "localVideoEnabled" (video, camera and a
	// direction that sends; default false) and "microEnabled" (default true), the headers and
	// the encryption (ZRTP for a meeting's address whatever is asked). While the default account
	// is not registered the call is deferred instead. transferAddress is carried along only. The
	// address's password is used nowhere; *callee receives the address called, as it may be shown.
	static CallCreation createCall(const QString &address, const QVariantMap &options = {},
	                               const QString &transferAddress = {}, const QHash<QString, QString> &headers = {},
	                               kestrova::MediaEncryption encryption = kestrova::MediaEncryption::None,
	                               QString *error = nullptr, QString *callee = nullptr);
	// The same for an address already read (readAddress): called, logged and shown as read.
	static CallCreation createCall(const AddressReading &address, const QVariantMap &options = {},
	                               const QString &transferAddress = {}, const QHash<QString, QString> &headers = {},
	                               kestrova::MediaEncryption encryption = kestrova::MediaEncryption::None,
	                               QString *error = nullptr, QString *callee = nullptr);
	// A new recording file of a call with that party, in the captures folder, named after its
	// user name and the current time, " (n)" before ".mkv" when a file or another call has that
	// name. The address may be null.
	static QString newRecordFilePath(const std::shared_ptr<const kestrova::Address> &address);
	// A conference of the default account, with video and chat; null (and *error) without one.
	static std::shared_ptr<kestrova::Conference> createConference(const QString &subject, QString *error = nullptr);
	// A conference with the participants invited. True once the conference exists, even when the
	// invitation failed (then *error says so). Participants that do not interpret are left out.
	static bool createGroupCall(const QString &subject, const std::list<QString> &participants,
	                            QString *error = nullptr);

	// Chat rooms (ToolModelChats.cpp).
	// LIME enabled in the core, a default account, and that account's LIME server and conference
	// factory set.
	static bool isEndToEndEncryptedChatAvailable();
	// The parameters of a one-to-one room with the remote address (the call's remote party when
	// null): end to end (backend 2, level 2) for an account in secure mode whose domain and the
	// configured default domain are the remote's, basic (1, 0) in interop mode unless end-to-end
	// chat is available; null in secure mode towards another domain, or without an account.
	// Either argument may be null.
	static std::shared_ptr<kestrova::ConferenceParams>
	getChatRoomParams(const std::shared_ptr<kestrova::Call> &call,
	                  const std::shared_ptr<kestrova::Address> &remoteAddress);
	// The room of a call: its conference's, or the one-to-one room with its remote party.
	static std::shared_ptr<kestrova::ChatRoom> lookupCurrentCallChat(const std::shared_ptr<CallModel> &callModel);
	static std::shared_ptr<kestrova::ChatRoom> createCurrentCallChat(const std::shared_ptr<CallModel> &callModel);
	// The one-to-one room with an address, for the default account. The lookup cleans the given
	// address in place.
	static std::shared_ptr<kestrova::ChatRoom>
	lookupChatForAddress(const std::shared_ptr<kestrova::Address> &remoteAddress);
	static std::shared_ptr<kestrova::ChatRoom>
	createChatForAddress(const std::shared_ptr<kestrova::Address> &remoteAddress);
	// An end-to-end group room of the default account (null participants are left out).
	static std::shared_ptr<kestrova::ChatRoom>
	createGroupChatRoom(const QString &subject, const std::list<std::shared_ptr<kestrova::Address>> &participants);

	DECLARE_ABSTRACT_OBJECT
};
