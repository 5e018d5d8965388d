// Chats for the UI: the room of a call, of an address, of a call-history entry or a new group,
// answered as a handle on the chat list's own mirror when the list has the room; opening a chat
// in the main window; and the messages derived from another one (reply, edit, forward) or from a
// voice recording.
#include "Utils.h"

#include "app/App.h"
#include "core/call-history/CallHistoryCore.h"
#include "core/call-history/CallHistoryGui.h"
#include "core/call/CallCore.h"
#include "core/call/CallGui.h"
#include "core/chat/ChatCore.h"
#include "core/chat/ChatGui.h"
#include "core/chat/ChatList.h"
#include "core/chat/event/EventLogCore.h"
#include "core/chat/message/ChatMessageCore.h"
#include "core/chat/message/ChatMessageGui.h"
#include "core/chat/message/content/ChatMessageContentCore.h"
#include "core/chat/message/content/ChatMessageContentGui.h"
#include "core/recorder/RecorderCore.h"
#include "core/recorder/RecorderGui.h"
#include "model/call-history/CallHistoryModel.h"
#include "model/call/CallModel.h"
#include "model/chat/ChatMessageContentModel.h"
#include "model/chat/ChatMessageModel.h"
#include "model/chat/ChatModel.h"
#include "model/cli/LogText.h"
#include "model/core/CoreModel.h"
#include "model/recorder/RecorderModel.h"
#include "model/tool/ToolModel.h"
#include "tool/TranslatedText.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QDebug>
#include <QPointer>
#include <QQuickWindow>
#include <kestrova/account.h>
#include <kestrova/address.h>
#include <kestrova/chat_message.h>
#include <kestrova/chat_room.h>
#include <kestrova/core.h>

namespace {
using RoomPtr = std::shared_ptr<kestrova::ChatRoom>;

// The look-ups return an empty answer at once, then work in the core thread and let deliver fill
// the answer back in the UI thread. The sending functions take the shared models out of the QML
// handles in the UI thread, refuse missing ones through checked, and only then post the creation
// and sending to the core thread. What crosses between the threads is shared mirrors and models,
// plain values or guarded pointers, not the handles themselves. openChat goes through both threads
// too, because the chat's account must be the default one before the main window is asked to show
// the chat.
const TranslatedText CreationErrorTitle{QT_TRANSLATE_NOOP("Utils", "information_popup_error_title"), "Error", "Utils"};
const TranslatedText CreationError{QT_TRANSLATE_NOOP("Utils", "information_popup_chatroom_creation_error_message"),
                                   "Failed to create 1-1 conversation with %1 !", "Utils"};
const TranslatedText ErrorTitle{QT_TRANSLATE_NOOP("Utils", "info_popup_error_title"), "Error", "Utils"};
const TranslatedText ForwardError{QT_TRANSLATE_NOOP("Utils", "info_popup_forward_message_error"),
                                  "Could not forward message : %1", "Utils"};
const TranslatedText ReplyError{QT_TRANSLATE_NOOP("Utils", "info_popup_reply_message_error"),
                                "Could not send reply message : %1", "Utils"};
const TranslatedText EditError{QT_TRANSLATE_NOOP("Utils", "info_popup_edited_message_error"),
                               "Could not send edited message : %1", "Utils"};
const TranslatedText VoiceError{QT_TRANSLATE_NOOP("Utils", "info_popup_send_voice_message_error_message"),
                                "Could not send voice message : %1", "Utils"};
const TranslatedText ChatReason{QT_TRANSLATE_NOOP("Utils", "chat_error"), "Error in the chat", "Utils"};
const TranslatedText ForwardReason{QT_TRANSLATE_NOOP("Utils", "chat_message_forward_error"),
                                   "Cannot forward an invalid message", "Utils"};
const TranslatedText ReplyReason{QT_TRANSLATE_NOOP("Utils", "chat_message_reply_error"),
                                 "Cannot reply to invalid message", "Utils"};
const TranslatedText EditReason{QT_TRANSLATE_NOOP("Utils", "chat_message_edit_error"), "Cannot modify invalid message",
                                "Utils"};
const TranslatedText RecorderReason{QT_TRANSLATE_NOOP("Utils", "recorder_error"), "Error with the recorder", "Utils"};
const TranslatedText ForwardFailed{QT_TRANSLATE_NOOP("Utils", "info_popup_send_forward_message_error_message"),
                                   "Failed to create forward message", "Utils"};
const TranslatedText ReplyFailed{QT_TRANSLATE_NOOP("Utils", "info_popup_send_reply_message_error_message"),
                                 "Failed to create reply message", "Utils"};
const TranslatedText EditFailed{QT_TRANSLATE_NOOP("Utils", "info_popup_send_edited_message_error_message"),
                                "Failed to create edited message", "Utils"};
const TranslatedText VoiceFailed{QT_TRANSLATE_NOOP("Utils", "info_popup_send_voice_message_sending_error_message"),
                                 "Failed to create message from record", "Utils"};

// Passed by chatAnswer for every chat look-up, so the answers carry this one name whichever
// function made them.
const QString LookupName = QStringLiteral("lookupCurrentCallChat");

// A null address gives a null string, so callers can pass an address they have not checked.
QString uriOnly(const std::shared_ptr<const kestrova::Address> &address) {
	return address ? Utils::coreStringToAppString(address->asStringUriOnly()) : QString();
}

// Runs fn in the core thread, after what was posted before it.
void inCoreThread(std::function<void()> fn) {
	// Without a core driver fn is dropped, not run: an answer created beforehand then simply keeps
	// its initial value.
	if (const auto driver = CoreModel::getInstance())
		ThreadHandoff::post(driver.get(), std::move(fn), Qt::QueuedConnection);
}

// Runs fn in the UI thread.
void inUiThread(std::function<void()> fn) {
	// Dropped in the same way once the App instance is gone, so nothing that must happen may
	// depend on fn having run.
	if (App *app = App::getInstance()) ThreadHandoff::post(app, std::move(fn), Qt::QueuedConnection);
}

// Core thread: answers with a handle on the room's mirror: the chat list's own when it lists the
// room, else one made here. Whether it does is first read here, from the identifiers the list
// shares with this thread, so that no mirror is made (and dropped) for a room the list mirrors
// already; the list itself is read in the UI thread, where it lives, in the same one hop. A room
// the list let go in between gets its mirror made in one more hop.
void deliver(const QPointer<VariantObject> &answer, const RoomPtr &room, const char *function, bool infoLevel,
             bool listed = true) {
	// A null room leaves the answer as it is. createGroupChat and getChatForCallLog rely on this
	// and pass their result unchecked.
	if (!room) return;
	const QString identifier = Utils::coreStringToAppString(room->getIdentifier());
	// With listed true and the room in the shared identifiers, made stays null and the list's
	// mirror is expected in the UI thread. With listed false a mirror is made whatever the
	// identifiers say, which keeps the second pass from ending in yet another retry.
	const auto made = listed && ChatList::sharedListHas(identifier) ? nullptr : ChatCore::create(room);
	// This reference does not keep the room alive while the task waits. If the room is gone when
	// the retry runs, the answer stays unset.
	const std::weak_ptr<kestrova::ChatRoom> weakRoom = room;
	inUiThread([answer, identifier, made, weakRoom, function, infoLevel] {
		// The answer may have been destroyed while the hop was pending, and it is tested here in
		// the UI thread, just before use.
		if (!answer) return;
		const App *app = App::getInstance();
		const auto list = app ? app->getChatList() : nullptr;
		// Searched even when a mirror was made: if the list gained the room in the meantime, its
		// own mirror wins and the made one is dropped.
		auto chat = list ? list->findChatById(identifier) : nullptr;
		// Reached when the identifiers named the room but the list no longer has it. The way back
		// to the core thread is needed because that is where ChatCore::create is called.
		if (!chat && !made) {
			inCoreThread([answer, weakRoom, function, infoLevel] {
				if (const auto room = weakRoom.lock()) deliver(answer, room, function, infoLevel, false);
			});
			return;
		}
		if (!chat) {
			const QString line =
			    QStringLiteral("Utils::%1 : chat was not found in chat list, create one").arg(function);
			if (infoLevel)
				qInfo().noquote() << line;
			else
				qWarning().noquote() << line;
			chat = made;
		}
		answer->setValue(chat ? QVariant::fromValue(new ChatGui(chat)) : QVariant());
	});
}

VariantObject *chatAnswer() {
	return Utils::createAnswer(LookupName);
}

// A null reason means that the text has no placeholder. In the source texts, ForwardError with
// ForwardReason reads "Could not forward message : Cannot forward an invalid message", while
// ForwardFailed is passed alone and shown unchanged.
void showError(const TranslatedText &text, const QString &reason = QString()) {
	const QString description = reason.isNull() ? text.translated() : text.translated().arg(reason);
	Utils::showInformationPopup(ErrorTitle.translated(), description, false);
}

// The check of the handles of a sending function: the models, or the popup (the message or
// recorder reason wins over the chat's).
template <class Model>
bool checked(const std::shared_ptr<ChatModel> &chat, const std::shared_ptr<Model> &other, const TranslatedText &popup,
             const TranslatedText &otherReason) {
	// True guarantees both models, so the lambdas posted afterwards use them without testing
	// again. On false the popup has already been requested and the caller only has to return.
	if (chat && other) return true;
	showError(popup, (other ? ChatReason : otherReason).translated());
	return false;
}

// Any missing link, be it handle, mirror or model, gives null, which checked turns into the popup.
// The shared model stays valid in the posted lambda even if QML destroys the handle.
std::shared_ptr<ChatModel> chatModelOf(ChatGui *chatGui) {
	const auto chat = chatGui ? chatGui->getCore() : nullptr;
	return chat ? chat->getModel() : nullptr;
}

std::shared_ptr<ChatMessageModel> messageModelOf(ChatMessageGui *message) {
	const auto mirror = message ? message->getCore() : nullptr;
	return mirror ? mirror->getModel() : nullptr;
}

// The raw mirror pointer is used only within this call; what goes on to the core thread is the
// shared model.
std::shared_ptr<RecorderModel> recorderModelOf(RecorderGui *recorder) {
	const RecorderCore *mirror = recorder ? recorder->getCore() : nullptr;
	return mirror ? mirror->getModel() : nullptr;
}

// The content models of the entries of files that are content handles, in order.
QList<std::shared_ptr<ChatMessageContentModel>> contentModels(const QVariantList &files) {
	QList<std::shared_ptr<ChatMessageContentModel>> models;
	for (const QVariant &file : files) {
		// An entry that holds no QObject, or another kind of object, casts to null and is skipped
		// silently. Three entries of which one is a plain string thus give two models.
		auto *handle = qobject_cast<ChatMessageContentGui *>(file.value<QObject *>());
		const auto content = handle ? handle->getCore() : nullptr;
		if (const auto model = content ? content->getContentModel() : nullptr) models << model;
	}
	return models;
}

// Core thread: the text first (also an empty one), then the files.
void fill(const std::shared_ptr<kestrova::ChatMessage> &message, const QString &text,
          const QList<std::shared_ptr<ChatMessageContentModel>> &contents) {
	message->addUtf8TextContent(Utils::appStringToCoreString(text));
	for (const auto &content : contents)
		message->addFileContent(content->getContent());
}
} // namespace

// Look-ups -------------------------------------------------------------------------------------------

VariantObject *Utils::getCurrentCallChat(CallGui *call) {
	const auto callCore = call ? call->getCore() : nullptr;
	// A missing call gives no answer object at all, whereas a failure found later, in the core
	// thread, leaves the returned answer unset.
	if (!callCore) return nullptr;
	VariantObject *answer = chatAnswer();
	if (!answer) return nullptr;
	// The model is taken now, in the UI thread, and the answer travels as a QPointer because its
	// holder may destroy it before deliver gets to it.
	inCoreThread([answer = QPointer<VariantObject>(answer), callModel = callCore->getModel()] {
		Thread::mustBeInKestrovaThread(QStringLiteral("Utils::getCurrentCallChat"));
		if (!callModel) return;
		if (const auto room = ToolModel::lookupCurrentCallChat(callModel)) {
			deliver(answer, room, "getCurrentCallChat", false);
			return;
		}
		const QString remote = uriOnly(callModel->getRemoteAddress());
		// A conference call is only ever looked up: with no existing room it ends here, before the
		// creation below, and the answer stays unset.
		if (callModel->getConference()) {
			qWarning().noquote() << "[Utils] Failed to create 1-1 conversation with" << remote << "!";
			return;
		}
		qInfo().noquote() << "[Utils] Did not find existing chat room, create one";
		const auto room = ToolModel::createCurrentCallChat(callModel);
		if (!room) {
			qWarning().noquote() << "[Utils] Failed to create 1-1 conversation with" << remote << "!";
			return;
		}
		qInfo().noquote() << "[Utils] Chatroom created with" << remote;
		deliver(answer, room, "getCurrentCallChat", false);
	});
	return answer;
}

VariantObject *Utils::getChatForAddress(QString address) {
	VariantObject *answer = chatAnswer();
	if (!answer) return nullptr;
	inCoreThread([answer = QPointer<VariantObject>(answer), address] {
		const auto remote = ToolModel::interpretUrl(address);
		// Text that cannot be read as an address ends the request without a popup, and the answer
		// keeps its initial value.
		if (!remote) return;
		// Done before the look-up and the creation, so that both, and the address shown in the
		// messages, work on the same cleaned form.
		remote->clean();
		if (const auto room = ToolModel::lookupChatForAddress(remote)) {
			// The last argument only picks the level of the line logged when the list lacks the
			// room: information for a room that was found, a warning for one just created.
			deliver(answer, room, "getChatForAddress", true);
			return;
		}
		const QString uri = uriOnly(remote);
		qInfo().noquote() << "[Utils] Did not find existing chat room, create one";
		if (const auto room = ToolModel::createChatForAddress(remote)) {
			qInfo().noquote() << "[Utils] Chatroom created with" << uri;
			deliver(answer, room, "getChatForAddress", false);
			return;
		}
		qWarning().noquote() << "[Utils] Failed to create 1-1 conversation with" << uri << "!";
		// The popup needs the calls window, which is fetched or created in the UI thread. It is
		// skipped when the answer is gone, and uri is copied as text so that no address object
		// crosses over.
		inUiThread([answer, uri] {
			if (!answer) return;
			App *app = App::getInstance();
			showInformationPopup(CreationErrorTitle.translated(), CreationError.translated().arg(uri), false,
			                     app ? app->getOrCreateCallsWindow(QVariant()) : nullptr);
		});
	});
	return answer;
}

VariantObject *Utils::createGroupChat(QString subject, QStringList participantAddresses) {
	VariantObject *answer = chatAnswer();
	if (!answer) return nullptr;
	inCoreThread([answer = QPointer<VariantObject>(answer), subject, participantAddresses] {
		std::list<std::shared_ptr<kestrova::Address>> addresses;
		// An unreadable participant is logged and left out, and the group is still requested with
		// the others: three entries with a bad second one give two addresses, in their original
		// order.
		for (const QString &text : participantAddresses) {
			if (const AddressReading address = ToolModel::readAddress(text))
				addresses.push_back(address.address);
			else
				qWarning().noquote() << "Could not interpret address" << LogText::address(address);
		}
		deliver(answer, ToolModel::createGroupChatRoom(subject, addresses), "createGroupChat", false);
	});
	return answer;
}

VariantObject *Utils::getChatForCallLog(CallHistoryGui *callLog) {
	const auto entry = callLog ? callLog->getCore() : nullptr;
	if (!entry) return nullptr;
	VariantObject *answer = chatAnswer();
	if (!answer) return nullptr;
	// The mirror itself is captured, which keeps it alive until its model is read in the core
	// thread.
	inCoreThread([answer = QPointer<VariantObject>(answer), entry] {
		const auto model = entry->getModel();
		// An entry whose model has no chat room passes null to deliver, so the answer stays unset
		// and no room is created.
		if (model) deliver(answer, model->getChatRoom(), "getChatForCallLog", false);
	});
	return answer;
}

// Opening --------------------------------------------------------------------------------------------

void Utils::openChat(ChatGui *chat) {
	// The main window is shown before the chat is examined, so a call without a chat still brings
	// it up.
	const QPointer<QQuickWindow> mainWindow = getMainWindow();
	smartShowWindow(mainWindow);
	const auto chatCore = chat ? chat->getCore() : nullptr;
	if (!chatCore || !mainWindow) return;
	// Emitted right away in the UI thread, so listeners hear of it even if the account look-up
	// below ends without opening the chat.
	emit chatCore->messageOpen();
	// The mirror goes along, not the handle QML may destroy meanwhile: the window gets a new one.
	const auto open = [chatCore] {
		inUiThread([chatCore] {
			// Fetched again because the window may have gone while the request went through the
			// core thread.
			QQuickWindow *window = getMainWindow();
			if (!window) return;
			// The lookup needs the exact normalized signature, and a QML function with one untyped
			// parameter is listed with QVariant. Testing it first also avoids creating a handle
			// that nobody would receive.
			if (window->metaObject()->indexOfMethod("openChat(QVariant)") < 0) {
				qWarning().noquote() << "[Utils] : the main window cannot open a chat";
				return;
			}
			QMetaObject::invokeMethod(window, "openChat", Q_ARG(QVariant, QVariant::fromValue(new ChatGui(chatCore))));
		});
	};
	// The address is read from the mirror here, in the UI thread, and only the string goes to the
	// core thread.
	inCoreThread([localAddress = chatCore->getLocalAddress(), open] {
		const auto driver = CoreModel::getInstance();
		const auto core = driver ? driver->getCore() : nullptr;
		const auto account = ToolModel::findAccount(localAddress);
		// If the local address matches no account, the chat is not opened and the main window is
		// merely shown.
		if (!core || !account) return;
		const auto current = core->getDefaultAccount();
		// There is no switch to wait for when the account is already the default one, or when no
		// default is set, so the window is asked at once.
		if (!current || current == account) {
			open();
			return;
		}
		// Opened once the switch is reported, and only then.
		QObject::connect(
		    driver.get(), &CoreModel::defaultAccountChanged, driver.get(), [open] { open(); },
		    Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
		// Must come after the connection above: the change may be reported from within this call,
		// and the chat would then never open. The single-shot connection keeps later account
		// switches from opening this chat again.
		core->setDefaultAccount(account);
	});
}

// Derived messages -----------------------------------------------------------------------------------

void Utils::forwardMessageTo(ChatMessageGui *message, ChatGui *chatGui) {
	const auto chatModel = chatModelOf(chatGui);
	const auto messageModel = messageModelOf(message);
	if (!checked(chatModel, messageModel, ForwardError, ForwardReason)) return;
	inCoreThread([chatModel, messageModel] {
		Thread::mustBeInKestrovaThread(QStringLiteral("Utils::forwardMessageTo"));
		if (const auto forward = chatModel->createForwardMessage(messageModel->mMonitor))
			forward->send();
		else
			showError(ForwardFailed);
	});
}

void Utils::sendReplyMessage(ChatMessageGui *message, ChatGui *chatGui, QString text, QVariantList files) {
	const auto chatModel = chatModelOf(chatGui);
	const auto messageModel = messageModelOf(message);
	if (!checked(chatModel, messageModel, ReplyError, ReplyReason)) return;
	// The chat's mirror is captured besides its model because the new event is announced on it.
	// Reading chatGui again needs no test, since checked could not have passed without it. The
	// captures are evaluated in the UI thread, so the file handles are read before QML can destroy
	// them.
	inCoreThread([chatCore = chatGui->getCore(), chatModel, messageModel, text, contents = contentModels(files)] {
		Thread::mustBeInKestrovaThread(QStringLiteral("Utils::sendReplyMessage"));
		const auto reply = chatModel->createReplyMessage(messageModel->mMonitor);
		if (!reply) {
			showError(ReplyFailed);
			return;
		}
		// The content has to be complete before send, so the text and files go in first.
		fill(reply, text, contents);
		reply->send();
		// Asked for only after sending. Without an event log the reply has still been sent, but
		// this function does not announce it to the chat's mirror.
		const auto event = reply->getEventLog();
		if (!event) {
			qWarning().noquote() << "[Utils] message" << coreStringToAppString(reply->getMessageId())
			                     << "has no associated event log !";
			return;
		}
		// The entry is built here, where the event and the chat's monitor belong, and handed to
		// the UI thread finished, because eventsInserted is emitted there.
		const auto entry = EventLogCore::create(event, chatModel->mMonitor);
		inUiThread([chatCore, entry] { emit chatCore->eventsInserted({entry}); });
	});
}

void Utils::sendReplaceMessage(ChatMessageGui *message, ChatGui *chatGui, QString text, QVariantList files) {
	const auto chatModel = chatModelOf(chatGui);
	const auto messageModel = messageModelOf(message);
	if (!checked(chatModel, messageModel, EditError, EditReason)) return;
	// Unlike a reply, an edit is not announced through eventsInserted here, so the chat's mirror
	// is not captured.
	inCoreThread([chatModel, messageModel, text, contents = contentModels(files)] {
		Thread::mustBeInKestrovaThread(QStringLiteral("Utils::sendReplaceMessage"));
		const auto edit = chatModel->createReplacesMessage(messageModel->mMonitor);
		if (!edit) {
			showError(EditFailed);
			return;
		}
		fill(edit, text, contents);
		edit->send();
	});
}

VariantObject *Utils::createVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui) {
	// The mirrors are held, and their models taken, here in the UI thread: QML may destroy the
	// handles before the request runs.
	const QSharedPointer<RecorderCore> recorder = recorderGui ? recorderGui->getSharedCore() : nullptr;
	const auto chat = chatGui ? chatGui->getCore() : nullptr;
	const auto recorderModel = recorder ? recorder->getModel() : nullptr;
	const auto chatModel = chat ? chat->getModel() : nullptr;
	// The lambda uses only the two models; recorder and chat are captured so that the mirrors live
	// until the request is done.
	return answerLater(QStringLiteral("createVoiceRecordingMessage"), QVariant(),
	                   [recorder, chat, recorderModel, chatModel]() -> QVariant {
		                   // A missing handle answers with an empty value instead of a popup,
		                   // unlike sendVoiceRecordingMessage.
		                   if (!recorderModel || !chatModel) return QVariant();
		                   const auto message = chatModel->createVoiceRecordingMessage(recorderModel->getRecorder());
		                   if (!message) return QVariant();
		                   // The message is only created and wrapped for the UI; nothing here
		                   // sends it.
		                   return QVariant::fromValue(new ChatMessageGui(ChatMessageCore::create(message)));
	                   });
}

void Utils::sendVoiceRecordingMessage(RecorderGui *recorderGui, ChatGui *chatGui) {
	const auto chatModel = chatModelOf(chatGui);
	const auto recorderModel = recorderModelOf(recorderGui);
	if (!checked(chatModel, recorderModel, VoiceError, RecorderReason)) return;
	inCoreThread([chatModel, recorderModel] {
		Thread::mustBeInKestrovaThread(QStringLiteral("Utils::sendVoiceRecordingMessage"));
		// The message is created from the recorder and sent in the same task; if none could be
		// created, a popup tells the user.
		if (const auto message = chatModel->createVoiceRecordingMessage(recorderModel->getRecorder()))
			message->send();
		else
			showError(VoiceFailed);
	});
}

// Text made only of white space counts as empty: a few spaces and a line break give true, " a "
// gives false.
bool Utils::isEmptyMessage(QString message) {
	return message.trimmed().isEmpty();
}
