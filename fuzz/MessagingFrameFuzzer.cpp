// libFuzzer entry: any bytes as one frame of the messaging channel, through the service's own
// handler (size check, JSON-RPC reply or server event, presence sliced over turns) while signed
// in with a room open. It may not crash, and the frame in hand must always come to its end.
#include "QuietApplication.h"
#include "ServiceTestSupport.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
	return startQuietApplication(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
	static QList<QStringList> notified;
	static Tovik7Service *service = [] {
		auto *made = new Tovik7Service;
		Tovik7ServiceTestAccess::recordNotifications(*made, notified);
		Tovik7ServiceTestAccess::signIn(*made, QJsonObject{{"user", QJsonObject{{"name", "Ada"}}}});
		made->openRoom("7", "Room");
		made->setConversationVisible(true);
		return made;
	}();
	Tovik7ServiceTestAccess::textToTheEnd(*service,
	                                      QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
	QApplication::processEvents();
	notified.clear();
	return 0;
}
