// Mute of one conversation: a team room's flag lives on the chat server, an SMS party's on this
// computer; both are copied under the user's chat settings, where the notifications read them.
// Also the sign-out's share of the conversation actions.
#include "Tovik7Service.h"
#include "service/Tovik7QueryEncoder.h"

#include <QJsonDocument>
#include <QSettings>

namespace {
// The reply of "push/rooms/<room>" for room: its "muted" when it names that room and holds a
// JSON bool, nothing otherwise.
std::optional<bool> roomMute(int status, const QByteArray &body, const QString &room) {
	// Any answer outside 200 to 299 leaves the state unknown, which callers must keep apart from
	// "not muted".
	if (status < 200 || status > 299) return std::nullopt;
	const QJsonObject reply = QJsonDocument::fromJson(body).object();
	const QJsonValue id = reply.value("room_id");
	// The id may come as a number or as text: 42 and "42" both match room "42".
	const QString text = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
	if (text != room || !reply.value("muted").isBool()) return std::nullopt;
	return reply.value("muted").toBool();
}
} // namespace

void Tovik7Service::setMuteFlag(const QString &key, bool muted) {
	// chatSettingKey() escapes slashes, which QSettings would take as group separators: "sms:a/b"
	// is stored as "sms:a%2Fb".
	QSettings().setValue(chatSettingKey(QLatin1String("muted/"), key), muted);
}

void Tovik7Service::refreshNotificationSetting() {
	// Until the state of the newly opened conversation is known, setNotificationsMuted() refuses
	// to act.
	mNotificationsMuted = false;
	mNotificationSettingAvailable = false;
	mGroupDetails.clear();
	if (mActiveTarget.isEmpty()) return;
	if (mActiveSms) {
		// An SMS party with no stored flag counts as not muted.
		mNotificationsMuted =
		    QSettings().value(chatSettingKey(QLatin1String("muted/"), "sms:" + mActiveTarget), false).toBool();
		mNotificationSettingAvailable = true;
		emit changed();
		return;
	}
	const QString room = mActiveTarget;
	chatHttp(
	    "push/rooms/" + Tovik7QueryEncoder::percentEncoded(room), {}, "GET",
	    [this, room](int status, const QByteArray &body) {
		    if (mActiveSms || mActiveTarget != room) return;
		    // Without a usable reply the setting stays unavailable, and the stored flag keeps its
		    // last value.
		    if (const auto muted = roomMute(status, body, room)) {
			    mNotificationsMuted = *muted;
			    mNotificationSettingAvailable = true;
			    setMuteFlag("team:" + room, *muted);
		    }
		    emit changed();
	    },
	    true);
}

void Tovik7Service::setNotificationsMuted(bool muted) {
	if (!mNotificationSettingAvailable || mMessageActionBusy) return;
	if (mActiveSms) {
		setMuteFlag("sms:" + mActiveTarget, muted);
		mNotificationsMuted = muted;
		emit changed();
		return;
	}
	const QString room = mActiveTarget;
	mMessageActionBusy = true;
	emit changed();
	chatHttp(
	    "push/rooms/" + Tovik7QueryEncoder::percentEncoded(room), {{"muted", muted}}, "PUT",
	    [this, room, muted](int status, const QByteArray &body) {
		    mMessageActionBusy = false;
		    const auto confirmed = roomMute(status, body, room);
		    // The server must repeat the requested value; a reply with the other one counts as not
		    // saved.
		    if (confirmed && *confirmed == muted) {
			    setMuteFlag("team:" + room, muted);
			    // The stored flag belongs to the room asked about, the shown one only to the room
			    // still open.
			    if (!mActiveSms && mActiveTarget == room) mNotificationsMuted = muted;
		    } else {
			    mError = QStringLiteral("Notification settings could not be saved.");
		    }
		    emit changed();
	    },
	    true);
}

void Tovik7Service::resetConversationActions() {
	mReactionCache.clear();
	// Raising a counter disowns calls under way: createGroup()'s reply, for one, compares its own
	// number with mGroupCreation and returns on a difference.
	++mTemplateListGeneration;
	++mTemplateGeneration;
	mMessageTemplates.clear();
	mTemplateSearch.clear();
	mTemplateError.clear();
	mTemplatePage = 0;
	mTemplatesLoading = mTemplateBusy = mTemplateHasMore = false;
	mTemplatesCanCreate = mTemplatesCanUpdate = mTemplatesCanDelete = false;
	emit templatesChanged();
	++mGroupCreation;
	mCreatingGroup = false;
	mGroupError.clear();
	mGroupDetails.clear();
	// http() does not call back once the epoch has changed, so a busy flag waiting for such a
	// reply has to be cleared here.
	mMessageActionBusy = false;
	mNotificationsMuted = false;
	mNotificationSettingAvailable = false;
}
