// The social inbox's forwarding: the destinations (repliable threads, checked for hidden ones,
// searchable and paged) and the copy of chosen messages into a destination's draft. Nothing is
// sent here; the user reviews the draft and sends it.
#include "Tovik7SocialService.h"
#include "service/Tovik7BoundedStore.h"
#include "service/Tovik7JsonNumber.h"

#include <climits>

namespace {
// Each field has to be present with exactly this text; an absent one compares unequal and the
// reply is refused.
bool acknowledged(const QJsonObject &data) {
	return data.value("scope") == QJsonValue("user") && data.value("channel") == QJsonValue("social") &&
	       data.value("state") == QJsonValue("succeeded");
}
} // namespace

// Each call takes a new generation, so with several searches under way only the last one may fill
// the list.
void Tovik7SocialService::loadForwardTargets(QString search, bool more) {
	const int generation = ++mForwardGeneration;
	// Only the working list is emptied here. The one in mState stays as it is until build()
	// replaces it.
	if (!more) {
		mForwardTargets = {};
		mForwardCursor.clear();
	}
	mState["forwardBusy"] = true;
	update();
	search = cut(search.trimmed(), SearchLength);
	QUrlQuery query{{"kind", "dms"}, {"limit", QString::number(ThreadPage)}};
	if (!search.isEmpty()) query.addQueryItem("search", search);
	if (more && !mForwardCursor.isEmpty()) query.addQueryItem("before", mForwardCursor);
	request("inbox", query, {}, false, [this, generation, more](int status, const QJsonObject &reply) {
		// A stale reply leaves forwardBusy set, since a newer load may own it.
		if (generation != mForwardGeneration) return;
		if (!ok(status, reply)) {
			mState["forwardBusy"] = false;
			problem(status);
			return;
		}
		const QJsonObject page = reply.value("data").toObject();
		const QJsonArray items = Tovik7BoundedStore<>::page(page.value("items").toArray(), ThreadPage);
		// Keeps the repliable threads not hidden, titled, after the page (or merged into the list).
		auto build = [this, generation, more, page, items](const QSet<QString> &hidden) {
			if (generation != mForwardGeneration) return;
			QJsonArray kept;
			for (const QJsonValue &value : items) {
				QJsonObject item = value.toObject();
				// Both flags must be literally true, so a thread whose row lacks either of them is
				// not offered.
				if (hidden.contains(text(item.value("id"))) || item.value("canReply") != QJsonValue(true) ||
				    item.value("connectionCurrent") != QJsonValue(true))
					continue;
				item["title"] = title(item);
				kept.append(item);
			}
			mForwardTargets = more ? merge(mForwardTargets, kept) : kept;
			// The cursor comes from the page itself and not from the threads kept, so a page on
			// which every thread was dropped can still lead to the next.
			mForwardCursor = text(page.value("next"));
			mState["forwardTargets"] = mForwardTargets.toVariantList();
			mState["forwardMore"] = !mForwardCursor.isEmpty();
			mState["forwardBusy"] = false;
			update();
		};
		QJsonArray ids;
		for (const QJsonValue &item : items)
			ids.append(item.toObject().value("id"));
		// Without ids there is nothing to check, and the empty page is built at once.
		if (ids.isEmpty()) {
			build({});
			return;
		}
		request("inbox-conversation-visibility", {}, {{"conversationIds", ids}, {"hide", false}}, true,
		        [this, generation, ids, build](int status, const QJsonObject &reply) {
			        if (generation != mForwardGeneration) return;
			        const QJsonObject data = reply.value("data").toObject();
			        const QSet<QString> asked = strings(ids);
			        const QSet<QString> hidden = strings(data.value("hiddenConversationIds").toArray());
			        const QSet<QString> cleared = strings(data.value("clearedConversationIds").toArray());
			        // The sets must nest: hidden within cleared, cleared within asked. For {A, B,
			        // C} asked, cleared {A, B} with hidden {A} passes, but hidden {C} fails. On
			        // failure the page is not listed at all, as its hidden threads are unknown.
			        if (!ok(status, reply) || !acknowledged(data) ||
			            strings(data.value("conversationIds").toArray()) != asked || !cleared.contains(hidden) ||
			            !asked.contains(cleared)) {
				        mState["forwardBusy"] = false;
				        problem(status);
				        return;
			        }
			        build(hidden);
		        });
	});
}

void Tovik7SocialService::forwardTo(const QString &destination, const QVariantList &ids) {
	if (mSending || mActionBusy || ids.isEmpty() || ids.size() > VisibilityBatch) return;
	QJsonObject target;
	// Looks in the thread list first, then among the forward targets, which may hold threads the
	// current filter leaves out.
	for (const QJsonArray *list : {&mThreads, &mForwardTargets}) {
		for (const QJsonValue &thread : *list)
			if (thread.toObject().value("id") == QJsonValue(destination)) {
				target = thread.toObject();
				break;
			}
		if (!target.isEmpty()) break;
	}
	// Checked again here because mThreads, unlike mForwardTargets, also keeps threads that cannot
	// be replied to.
	if (target.isEmpty() || target.value("canReply") != QJsonValue(true) ||
	    target.value("connectionCurrent") != QJsonValue(true)) {
		mState["error"] = QStringLiteral("Choose an available conversation to forward to.");
		update();
		return;
	}
	// A text, a file or a quote counts as a draft, and forwarding refuses to touch it.
	const QVariantMap existing = mComposers.value(destination);
	if (!existing.value("text").toString().isEmpty() || !existing.value("file").toUrl().isEmpty() ||
	    !existing.value("quote").toString().isEmpty()) {
		mState["error"] = QStringLiteral("That conversation already has a draft. Finish it before forwarding.");
		update();
		return;
	}
	QStringList texts;
	QList<QPair<QString, int>> attachments;
	for (const QVariant &entry : ids) {
		const QString messageId = entry.toString();
		const QVariantMap found = message(messageId);
		// One message that cannot be forwarded stops the whole forward, before anything has
		// changed.
		if (found.isEmpty() || found.value("deleted") == QVariant(true) || found.value("unavailable") == QVariant(true))
			return;
		const QString body = found.value("text").toString();
		if (!body.isEmpty()) texts << body;
		for (const QVariant &attachment : found.value("attachments").toList()) {
			// An attachment it cannot name leaves the message unforwardable, as an unavailable one.
			const auto index = Tovik7JsonNumber::whole(attachment.toMap().value("index"), INT_MIN, INT_MAX);
			if (!index) return;
			attachments.append({messageId, int(*index)});
		}
	}
	// A composer holds a single file, so two messages with one attachment each are refused as
	// well.
	if (attachments.size() > 1) {
		mState["error"] = QStringLiteral("Forward one attachment at a time.");
		update();
		return;
	}
	const int generation = mThreadGeneration;
	// "Hi" and "Bye" become the heading line, "Hi", a blank line and "Bye". With attachments alone
	// the text stays empty, without the heading.
	const QString draftText = texts.isEmpty() ? QString() : "Forwarded message:\n" + texts.join("\n\n");
	auto finish = [this, generation, destination, draftText](const QUrl &file) {
		// Compared before openThread() runs, so this asks whether the user is still in the thread
		// the messages came from.
		if (generation != mThreadGeneration) return;
		mActionBusy = false;
		openThread(destination);
		// The destination may have left both lists while the attachment came (another filter, the
		// forward list reloaded): the draft then stays where it is rather than reach the open thread.
		if (id() != destination) {
			mState["error"] = QStringLiteral("Choose an available conversation to forward to.");
			update();
			return;
		}
		draft(draftText);
		// chooseFile() works on the open thread and applies its platform's limits, so it has to
		// follow openThread(). It may refuse the file; the text is then in the draft already.
		if (!file.isEmpty()) chooseFile(file);
		mState["sendNotice"] = QStringLiteral("Review the forwarded message, then choose Send.");
		update();
	};
	if (attachments.isEmpty()) {
		finish({});
		return;
	}
	// Held while the attachment is fetched, so that no second forward, hiding or deletion starts
	// in between.
	mActionBusy = true;
	update();
	download(id(), attachments.first().first, attachments.first().second,
	         [this, finish](const QUrl &file, const QString &) {
		         // download() also answers with no file when the same attachment is already being
		         // fetched. Only the busy flag is released then, and the destination is not
		         // opened.
		         if (file.isEmpty()) {
			         mActionBusy = false;
			         update();
			         return;
		         }
		         finish(file);
	         });
}
