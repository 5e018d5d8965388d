/*
 * Fills a fake social inbox with three accounts and six scripted conversations, then keeps them
 * alive by answering replies. The constructor describes each thread and passes it to addThread(),
 * which turns ages in minutes into timestamps, attaches drawn media and marks the first lines as
 * read. When the inbox reports a delivered reply, a timer calls answer(), which sends back that
 * party's next scripted line. Thread ids such as "fb-sophie" link the threads, their messages,
 * files and answers, so they must agree throughout.
 */
#include "FakeDemoSocial.h"

#include "FakeDemoMedia.h"

#include <QTimer>

namespace orvelle::test {

namespace {
// Ages are counted in minutes, so a day is 1440.
constexpr int Hour = 60;
constexpr int Day = 24 * Hour;

// Reactions the provider shows the other party, as Facebook and Instagram offer them.
const QJsonObject Reactions{
    {"supported", true}, {"scope", "provider"}, {"recipientVisible", true}, {"canAdd", true}, {"canRemove", true}};

// Makes the extra fields of a message that carries one reaction. The who value is both the key and
// the test for fromMe, which is true only for "self".
QJsonObject reaction(const char *who, const QString &emoji) {
	return {{"reactions",
	         QJsonObject{
	             {who, QJsonObject{{"action", "added"}, {"fromMe", QLatin1String(who) == "self"}, {"emoji", emoji}}}}}};
}

// The id also forms the sourceId, as in "facebook:fb-sophie". TikTok threads report reactions as
// unsupported; the other platforms share the capabilities above.
QJsonObject conversation(const QString &id, const QString &platform, const QString &account, const QString &name,
                         const QString &handle, const QString &accountHandle) {
	return {{"id", id},
	        {"platform", platform},
	        {"accountId", account},
	        {"accountHandle", accountHandle},
	        {"name", name},
	        {"participantHandle", handle},
	        {"sourceId", platform + ":" + id},
	        {"version", "1"},
	        {"connectionCurrent", true},
	        {"canReply", true},
	        {"reactionCapabilities", platform == u"tiktok" ? QJsonObject{{"supported", false}} : Reactions}};
}

// The file's name alone decides what is drawn. The ending .mp4 is tested first, so "party.mp4"
// becomes the video. Storefronts are PNG and the rest JPEG; a name that matches nothing gets the
// flowers.
FakeSocialInbox::File media(const QString &name) {
	if (name.endsWith(".mp4")) return {FakeDemoMedia::video(), "video/mp4"};
	if (name.startsWith("storefront")) return {FakeDemoMedia::png(FakeDemoMedia::Scene::Storefront), "image/png"};
	const FakeDemoMedia::Scene scene = name.startsWith("cake")         ? FakeDemoMedia::Scene::Cake
	                                   : name.startsWith("croissants") ? FakeDemoMedia::Scene::Croissants
	                                                                   : FakeDemoMedia::Scene::Flowers;
	return {FakeDemoMedia::jpeg(scene), "image/jpeg"};
}

// What each party answers to a reply, in turn.
const QHash<QString, QStringList> &answers() {
	// Keyed by thread id. An id missing here gets the general thanks in answer(), so a new thread
	// works without an entry.
	static const QHash<QString, QStringList> lines{
	    {"fb-sophie", {"Perfect, thank you so much! 🎂", "Great, I'll pick it up on Saturday at 10."}},
	    {"fb-daniel", {"Thanks, see you Monday.", "Noted, thank you!"}},
	    {"ig-lea", {"Wonderful, see you on Sunday!", "Thanks for the quick answer 😊"}},
	    {"ig-marco", {"Haha thanks! We'll order again soon.", "Everyone asked where the cake was from!"}},
	    {"tt-cookie", {"Awesome! We'll send you the details.", "Tuesday at 9 works for us."}},
	    {"tt-jamie", {"Thanks! 😊", "See you Friday then."}},
	};
	return lines;
}
} // namespace

FakeDemoSocial::FakeDemoSocial(FakeTovik7Server &server, FakeTovik7Account &account, Timing timing)
    : mInbox(server, account), mTiming(timing) {
	mInbox.accounts = {
	    QJsonObject{{"id", "acc-fb"}, {"platform", "facebook"}, {"name", "Acme Bakery"}, {"username", "acmebakery"}},
	    QJsonObject{{"id", "acc-ig"}, {"platform", "instagram"}, {"name", "acme.bakery"}, {"username", "acme.bakery"}},
	    QJsonObject{{"id", "acc-tt"}, {"platform", "tiktok"}, {"name", "Acme Bakes"}, {"username", "acme.bakes"}},
	};

	// Lines run from oldest to newest, so the ages fall: 3 * Day + 10 is 4330 minutes ago and 3 *
	// Day - 8 is 4312. The 4 at the end marks the first four lines as read and leaves Sophie's
	// last two unread.
	addThread(conversation("fb-sophie", "facebook", "acc-fb", "Sophie Martin", "sophie.martin", "Acme Bakery"),
	          {{3 * Day + 10, true, "Hi! Do you make custom birthday cakes?"},
	           {3 * Day - 8, false, "Hi Sophie, we do! How many guests, and which date?"},
	           {3 * Day - 19, true, "About 20 people, on Saturday the 14th. Something like this?", "cake.jpg"},
	           {3 * Day - 40,
	            false,
	            "> Sophie Martin: About 20 people, on Saturday the 14th. Something like this?\n\nLovely choice! A "
	            "three-tier sponge serves 20. I'll send you a quote tonight.",
	            {},
	            reaction("participant", "❤️")},
	           {40, true, "Thank you! Could the top tier be lemon?"},
	           {38, true, "And could you write “Happy 30th, Lena” on it?"}},
	          4);

	// Weekly orders since the spring: a history of several pages.
	QList<Line> orders;
	const char *const Orders[] = {"30 croissants and 20 pain au chocolat", "40 croissants and a fruit tart",
	                              "25 croissants, 25 pain au chocolat and 2 baguettes", "30 croissants and 12 muffins"};
	// Counts down so that the oldest week comes first, as addThread() expects. Fifteen weeks of
	// four lines, with the two added after the loop, make 62 messages.
	for (int week = 15; week >= 1; --week) {
		// For week 1 this is 10080 + 540 = 10620 minutes. Its four lines are then 10650, 10620,
		// 7740 and 7720 minutes old, still in falling order and clear of week 2, whose last line
		// is 17800 minutes old.
		const int minutes = week * 7 * Day + 9 * Hour;
		orders << Line{minutes + 30, true, QString("Hi! Order for Monday: %1, please.").arg(Orders[week % 4])}
		       << Line{minutes, false, "Confirmed, delivery at 8:00 on Monday."}
		       << Line{minutes - 2 * Day, true, "Got it, thanks. Same invoice address as usual."}
		       << Line{minutes - 2 * Day - 20, false, "Of course. Have a good weekend!"};
	}
	orders << Line{26 * Hour, false, "This week's tray, fresh from the oven.", "croissants.jpg"}
	       << Line{25 * Hour, true, "Looks great, the team will be happy!", {}, reaction("participant", "👍")};
	// The whole list counts as read, so this long history adds nothing unread.
	addThread(conversation("fb-daniel", "facebook", "acc-fb", "Daniel Okoro", "daniel.okoro", "Acme Bakery"), orders,
	          int(orders.size()));

	addThread(
	    conversation("ig-lea", "instagram", "acc-ig", "Lea Rossi", "@lea.rossi", "@acme.bakery"),
	    {{2 * Day + 3 * Hour, true, "Is this your new shop on Elm Street?", "storefront.png", reaction("self", "👍")},
	     {2 * Day + 2 * Hour, false, "Yes! We opened last week 🎉", {}, reaction("participant", "😍")},
	     {5 * Hour, true, "What are your opening hours on Sundays?"}},
	    2);

	addThread(conversation("ig-marco", "instagram", "acc-ig", "Marco Bianchi", "@marco.b", "@acme.bakery"),
	          {{5 * Day + 4 * Hour, false, "Your order is ready for pick-up!"},
	           {5 * Day + 3 * Hour, true, "Picked it up, thanks!"},
	           {2 * Hour, true, "Look how it turned out at the party!", "party.mp4"}},
	          2);

	// With 0 read lines no read mark is set, so the thread starts entirely unread.
	addThread(conversation("tt-cookie", "tiktok", "acc-tt", "Cookie Crumbs", "@cookie.crumbs", "@acme.bakes"),
	          {{Day + 2 * Hour, true, "Hey Acme! Loved your croissant video 🥐"},
	           {Day + 2 * Hour - 1, true, "We'd like to film a collab at your shop. Interested?"},
	           {6 * Hour, true, "We could come by next Tuesday morning."}},
	          0);

	addThread(conversation("tt-jamie", "tiktok", "acc-tt", "Jamie Lee", "@jamie.lee", "@acme.bakes"),
	          {{4 * Day + 5 * Hour, true, "Do you ship cookies outside the city?"},
	           {4 * Day + 4 * Hour, false, "Not yet, but you can pick up an order any day from 8 to 18."},
	           {4 * Day + 3 * Hour, true, "Flowers for your counter, see you Friday!", "flowers.jpg"}},
	          3);

	mInbox.delivered = [this](const QString &threadId, const QJsonObject &) {
		// Each reply starts its own timer, so two quick replies get two answers. With this object
		// as the timer's context, a pending answer is dropped when the object is destroyed.
		QTimer::singleShot(mTiming.answerAfterMs, this, [this, threadId] { answer(threadId); });
	};
}

// The lines must come oldest first, because readLines counts from the front of the list. It may
// equal the list's size, which marks the whole thread as read.
void FakeDemoSocial::addThread(const QJsonObject &thread, const QList<Line> &lines, int readLines) {
	const QString id = thread.value("id").toString();
	mInbox.threads.append(thread);
	// Taken once for the thread, so the gaps between its messages are exactly those in the script.
	const QDateTime now = QDateTime::currentDateTimeUtc();
	for (qsizetype i = 0; i < lines.size(); ++i) {
		const Line &line = lines.at(i);
		// The extra fields form the base and the ones below are written over them, so a key in
		// both takes the value set here.
		QJsonObject message = line.extra;
		message["direction"] = line.inbound ? "inbound" : "outbound";
		message["senderName"] = line.inbound ? thread.value("name") : QJsonValue("Acme Bakery");
		message["text"] = line.text;
		// Minutes become negative seconds, multiplied in 64 bits: an age of 40 gives a time 2400
		// seconds ago.
		message["createdAt"] = FakeSocialInbox::time(now.addSecs(-60LL * line.minutesAgo));
		if (!line.inbound) message["deliveryStatus"] = "read";
		if (!line.file.isEmpty()) {
			const FakeSocialInbox::File file = media(line.file);
			message["attachments"] = QJsonArray{QJsonObject{{"index", 0}, {"type", file.mime}, {"name", line.file}}};
			// The file's key needs the message's id, which is read from what add() returns, so the
			// message is added before its file. The key's last part, 0, matches the attachment's
			// index.
			message = mInbox.add(id, message);
			mInbox.files.insert(id + '/' + message.value("id").toString() + "/0", file);
		} else
			message = mInbox.add(id, message);
		// The mark moves forward with each read line and ends on the id of the last one: with
		// readLines at 4, the fourth message. Ids are compared as numbers, so their text must be
		// numeric.
		if (i < readLines) mInbox.readMarks[id] = message.value("id").toString().toLongLong();
	}
}

// Sums the inbox's own counts and leaves out hidden conversations. In the starting script seven
// incoming lines lie past the read marks: two from Sophie, one each from Lea and Marco, and three
// from Cookie Crumbs.
int FakeDemoSocial::unread() const {
	int total = 0;
	for (const QJsonValue &thread : mInbox.threads)
		if (!mInbox.hiddenConversations.contains(thread.toObject().value("id").toString()))
			total += mInbox.thread(thread.toObject().value("id").toString()).value("unreadCount").toInt();
	return total;
}

void FakeDemoSocial::answer(const QString &threadId) {
	const QStringList lines = answers().value(threadId, {"Thanks for your message!"});
	// Each thread has its own counter, and the remainder makes its lines repeat: with two lines,
	// the third reply gets the first line again. The default list has one line, so the divisor is
	// not zero for an unlisted thread.
	mInbox.receive(threadId, lines.at(mAnswers[threadId]++ % lines.size()));
}

} // namespace orvelle::test
