// The bitmap font: a text description, its page beside it, and labels laid out and wrapped with it.
#include "FuzzSupport.h"

#include "core/Ptr.h"
#include "text/BitmapFont.h"
#include "text/BitmapFontLabel.h"

// Every input overwrites the same scratch file, so the font cache is purged before the label is
// made, and again once the label's scope has closed. A file that yields no label skips the layout
// steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        fuzz::quiet();
        fuzz::copyTestData("text/tiny.png", "tiny.png");
        return true;
    }();
    (void)ready;
    const std::string path = fuzz::write("fuzzed.fnt", data, size);
    engine::BitmapFontCache::shared().purge();
    {
        engine::Ptr<engine::BitmapFontLabel> label =
            engine::BitmapFontLabel::create("AB A\xe5\xa5\xbd B\n\n AAAA BBBB", path, 0);
        if (label) {
            label->setWidth(12);
            label->setAlignment(engine::TextAlign::Right);
            // The bytes ff and fe never occur in valid UTF-8, so the text decoder meets broken
            // input too.
            label->setString("B A\tBA AB\xff\xfe A");
            label->setWidth(0);
            label->setAlignment(engine::TextAlign::Center);
        }
    }
    engine::BitmapFontCache::shared().purge();
    engine::ReleasePool::shared().drain();
    return 0;
}
