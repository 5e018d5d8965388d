#include "OrvelleConversationBatch.h"

OrvelleConversationBatch::OrvelleConversationBatch(QObject *parent) : QObject(parent) {
}
