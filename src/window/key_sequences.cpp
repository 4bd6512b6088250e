/*
 * Turns the session's key table into Qt key sequences: the lookup by input walks the whole table
 * and joins what each matching binding gives, in table order.
 */
#include "window/key_sequences.h"

#include "window/story_text.h"

QList<QKeySequence> keySequencesOf(const story::KeyBinding &binding)
{
    if (binding.key == "Enter")
        return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)};
    const QKeySequence key = QKeySequence::fromString(fromStory(binding.key), QKeySequence::PortableText);
    // Qt marks keypad digits with a modifier, so "3" gives both 3 and keypad 3.
    if (key.count() == 1 && key[0].key() >= Qt::Key_0 && key[0].key() <= Qt::Key_9)
        return {key, QKeySequence(Qt::KeypadModifier | key[0].key())};
    return {key};
}

QList<QKeySequence> keySequencesOf(story::Input input)
{
    QList<QKeySequence> keys;
    for (const story::KeyLine &line : story::keyLines()) {
        for (const story::KeyBinding &binding : line.bindings) {
            if (binding.input == input)
                keys << keySequencesOf(binding);
        }
    }
    return keys;
}
