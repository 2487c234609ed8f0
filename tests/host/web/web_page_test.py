#!/usr/bin/python3
"""The web page in a real headless Chromium, driven by Selenium with real key
events, against dotsmith-replay and dotsmith-convert for the same keys and
files; and the web build's number conversions under node against the
native build's. Exit 77 (skipped) when Chromium, its driver or Selenium are
missing, or the web page has not been built (scripts/build-web.sh).
"""
import argparse
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.common.exceptions import WebDriverException
except ImportError:
    print('skipped: python3-selenium is not installed')
    sys.exit(SKIP)

STARTUP = 'Space Enter "N" Enter Enter Esc'
# The picture file of a blank page, as F2 saves it.
BLANK_PICTURE = bytes([0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40]) + bytes(16384) + b'\x1a' + bytes(120)
PALETTE = [(0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
           (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
           (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
           (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)]


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# --- PNG files ---------------------------------------------------------------

def png_chunks(data):
    check(data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG file')
    chunks, at = [], 8
    while at < len(data):
        length, = struct.unpack('>I', data[at:at + 4])
        kind = data[at + 4:at + 8].decode('ascii')
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack('>I', data[at + 8 + length:at + 12 + length])
        check(zlib.crc32(data[at + 4:at + 8 + length]) == crc, f'{kind} chunk: bad CRC')
        chunks.append((kind, body))
        at += 12 + length
    return chunks


def unfilter(raw, height, row_bytes, bpp):
    rows, prior, at = [], bytearray(row_bytes), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + row_bytes])
        at += 1 + row_bytes
        for i in range(row_bytes):
            left = line[i - bpp] if i >= bpp else 0
            up, corner = prior[i], prior[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prior = line
    return rows


def png_rgb(data):
    """Width, height and RGB bytes of an 8-bit RGB or a palette PNG."""
    chunks = dict((k, b) for k, b in png_chunks(data) if k != 'IDAT')
    width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', chunks['IHDR'])
    check(interlace == 0 and colour in (2, 3), 'a PNG of a kind these tests do not read')
    raw = zlib.decompress(b''.join(b for k, b in png_chunks(data) if k == 'IDAT'))
    channels = 3 if colour == 2 else 1
    row_bytes = (width * channels * depth + 7) // 8
    rows = unfilter(raw, height, row_bytes, max(1, channels * depth // 8))
    if colour == 2:
        return width, height, b''.join(rows)
    palette = chunks['PLTE']
    out = bytearray()
    for row in rows:
        for x in range(width):
            bit = x * depth
            index = (row[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
            out += palette[3 * index:3 * index + 3]
    return width, height, bytes(out)


def rgb_png(width, height, rgb):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    rows = b''.join(b'\0' + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


def png_of_rows(width, height, depth, colour, rows, chunks=b''):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, colour, 0, 0, 0)) +
            b''.join(chunk(kind, body) for kind, body in chunks) +
            chunk(b'IDAT', zlib.compress(b''.join(b'\0' + row for row in rows))) + chunk(b'IEND', b''))


def deep_png(width, height, rgb):
    """The picture as a 16-bit RGB PNG, each sample's low byte other than its
high one, so that reducing the samples any other way than the converter
shows."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width * 3):
            row += bytes([rgb[y * width * 3 + x], (x * 37 + y * 101) % 256])
        rows.append(bytes(row))
    return png_of_rows(width, height, 16, 2, rows)


def palette_png(width, height, rgb):
    """The picture in a 16-colour palette, 4 bits a pixel, two entries
partly transparent."""
    palette = b''.join(bytes([(i >> 2) * 85, (i & 3) * 85, 128]) for i in range(16))
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(0, width, 2):
            pair = []
            for p in (x, min(x + 1, width - 1)):
                r, g = rgb[(y * width + p) * 3], rgb[(y * width + p) * 3 + 1]
                pair.append((r >> 6) << 2 | g >> 6)
            row.append(pair[0] << 4 | pair[1])
        rows.append(bytes(row))
    return png_of_rows(width, height, 4, 3, rows, [(b'PLTE', palette), (b'tRNS', bytes([255, 90, 200]))])


def same_png_but_compression(made, expected, what):
    """The same chunks in the same order with the same contents; the image
    data, however many IDAT chunks hold it, the same once inflated."""
    def layout(chunks):
        kinds = [k for k, _ in chunks]
        return [k for i, k in enumerate(kinds) if k != 'IDAT' or i == 0 or kinds[i - 1] != 'IDAT']

    def image_data(chunks):
        return zlib.decompress(b''.join(body for k, body in chunks if k == 'IDAT'))

    a, b = png_chunks(made), png_chunks(expected)
    check(layout(a) == layout(b), f'{what}: chunks {layout(a)}, the converter writes {layout(b)}')
    others = lambda chunks: [c for c in chunks if c[0] != 'IDAT']
    for (kind, body), (_, expected_body) in zip(others(a), others(b)):
        check(body == expected_body, f'{what}: the {kind} chunk differs')
    check(image_data(a) == image_data(b), f'{what}: the image data differs')


# --- key scripts as key presses ---------------------------------------------

def script_tokens(text):
    """The tokens of a key script, TOKEN*N expanded; strings stay quoted."""
    tokens, i = [], 0
    while i < len(text):
        c = text[i]
        if c.isspace():
            i += 1
        elif c == ';':
            while i < len(text) and text[i] != '\n':
                i += 1
        else:
            start = i
            if c == '"':
                i += 1
                while text[i] != '"':
                    i += 2 if text[i] == '\\' else 1
                i += 1
            while i < len(text) and not text[i].isspace():
                i += 1
            token = text[start:i]
            count = 1
            if '*' in token and not token.endswith('"'):
                token, n = token.rsplit('*', 1)
                count = int(n)
            tokens += [token] * count
    return tokens


NAMED = {
    'up': Keys.UP, 'down': Keys.DOWN, 'left': Keys.LEFT, 'right': Keys.RIGHT, 'home': Keys.HOME,
    'end': Keys.END, 'pgup': Keys.PAGE_UP, 'pgdn': Keys.PAGE_DOWN, 'ins': Keys.INSERT, 'del': Keys.DELETE,
    'enter': Keys.RETURN, 'esc': Keys.ESCAPE, 'tab': Keys.TAB, 'backspace': Keys.BACKSPACE, 'space': ' ',
    'break': Keys.PAUSE,
}
for n in range(1, 11):
    NAMED[f'f{n}'] = getattr(Keys, f'F{n}')
MODIFIERS = {'shift': Keys.SHIFT, 'ctrl': Keys.CONTROL, 'alt': Keys.ALT}
NUMPAD = [getattr(Keys, f'NUMPAD{d}') for d in range(10)]


def presses(token):
    """One script token as (modifier or None, key) presses. The program's
    Caps Lock is on from its start-up on, so a capital is the plain letter
    key and a small letter the shifted one."""
    if token.startswith('"'):
        text = token[1:-1].replace('\\"', '"').replace('\\\\', '\\')
        out = []
        for ch in text:
            if 'A' <= ch <= 'Z':
                out.append((None, ch.lower()))
            elif 'a' <= ch <= 'z':
                out.append((Keys.SHIFT, ch))
            else:
                out.append((None, ch))
        return out
    lower = token.lower()
    if lower.startswith('chr-'):
        # Alt and the code on the keypad, as a person would type it.
        return [('alt-keypad', ''.join(NUMPAD[int(d)] for d in lower[4:]))]
    modifier, _, name = lower.rpartition('-')
    key = NAMED.get(name, name)
    return [(MODIFIERS[modifier] if modifier else None, key)]


class Page:
    def __init__(self, url, downloads):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        self.profile = tempfile.mkdtemp(prefix='dotsmith-chromium-')
        for a in ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--window-size=1280,900', f'--user-data-dir={self.profile}']:
            options.add_argument(a)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        options.add_experimental_option('prefs', {'download.default_directory': downloads,
                                                  'download.prompt_for_download': False})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
        self.url = url
        self.downloads = downloads

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def js(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait_for(self, condition, what, seconds=30):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.js(f'return Boolean({condition})'):
                return
            time.sleep(0.02)
        raise Failure(f'timed out waiting for {what}')

    def open(self, fresh_drive=True, quota=None, literal=False):
        """The page loaded anew, showing the title; the drive emptied first
        unless it is to be kept, and the origin's quota made `quota` bytes
        before the page starts; `literal`: without the extras, whose own
        writes (a blank DEFAULT.PIC, the page kept as the tab goes) would
        count against the quota."""
        if fresh_drive:
            self.driver.get(self.url + 'favicon.png')
            self.driver.execute_cdp_cmd('Storage.clearDataForOrigin',
                                        {'origin': self.origin, 'storageTypes': 'indexeddb'})
        if quota is not None:
            self.driver.execute_cdp_cmd('Storage.overrideQuotaForOrigin', {'origin': self.origin, 'quotaSize': quota})
        self.driver.get(self.url + ('?no-extras' if literal else ''))
        self.wait_for('window.dotsmithPage && dotsmithPage.settled', 'the title screen')

    @property
    def origin(self):
        return self.url.rstrip('/')

    def storage_used(self):
        return self.driver.execute_cdp_cmd('Storage.getUsageAndQuota', {'origin': self.origin})['usage']

    def unlimited_storage(self):
        self.driver.execute_cdp_cmd('Storage.overrideQuotaForOrigin', {'origin': self.origin})

    def settle(self):
        self.wait_for('dotsmithPage.settled', 'the program to take its keys')

    def type(self, script, batch=12):
        """Presses the keys of a key script, a few at a time, each batch once
        the program has taken the keys before it."""
        steps = [p for token in script_tokens(script) for p in presses(token)]
        for start in range(0, len(steps), batch):
            self.settle()
            actions = ActionChains(self.driver)
            for modifier, key in steps[start:start + batch]:
                if modifier == 'alt-keypad':
                    actions.key_down(Keys.ALT)
                    for digit in key:
                        actions.send_keys(digit)
                    actions.key_up(Keys.ALT)
                elif modifier:
                    actions.key_down(modifier).send_keys(key).key_up(modifier)
                else:
                    actions.send_keys(key)
            actions.perform()
        self.settle()

    def canvas_rgb(self):
        rgba = base64.b64decode(self.js('return dotsmithPage.canvasBase64()'))
        return b''.join(rgba[i:i + 3] for i in range(0, len(rgba), 4))

    def drive_entries(self):
        """The names in the drive and those in its versions folder, hidden
        ones too."""
        return self.js("""const names = (dir) => { try { return Module.FS.readdir(dir); } catch (e) { return []; } };
                          return [names('/drive'), names('/drive/.versions')];""")

    def drive_file(self, name):
        return base64.b64decode(self.js('return dotsmithPage.driveFileBase64(arguments[0])', name))

    def downloaded(self, pattern_end, before):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            names = os.listdir(self.downloads)
            new = [n for n in names if n not in before and n.endswith(pattern_end)]
            # The browser may put an empty file under the name first and the
            # bytes in a .crdownload beside it, renamed over it at the end.
            busy = any(n.endswith('.crdownload') and n not in before for n in names)
            if new and not busy and os.path.getsize(os.path.join(self.downloads, new[0])) > 0:
                with open(os.path.join(self.downloads, new[0]), 'rb') as f:
                    return new[0], f.read()
            time.sleep(0.05)
        raise Failure(f'no {pattern_end} file was downloaded')


# --- the checks --------------------------------------------------------------

class Checks:
    def __init__(self, page, replay, convert, source, work):
        self.page, self.replay, self.convert, self.source, self.work = page, replay, convert, source, work
        self.drive = os.path.join(work, 'replay-drive')

    def fresh_replay_drive(self):
        """The replay's drive as the page's starts: the shipped help pages
        and fonts, and the blank DEFAULT.PIC an empty drive gets."""
        shutil.rmtree(self.drive, ignore_errors=True)
        os.makedirs(self.drive)
        data = os.path.join(self.source, 'data')
        for name in os.listdir(data):
            if name.endswith(('.HLP', '.FNT')):
                shutil.copy(os.path.join(data, name), self.drive)
        with open(os.path.join(self.drive, 'DEFAULT.PIC'), 'wb') as f:
            f.write(BLANK_PICTURE)

    def replay_screen(self, script, option='--screen'):
        keys = os.path.join(self.work, 'keys.txt')
        with open(keys, 'w') as f:
            f.write(script + '\n')
        screen = os.path.join(self.work, 'replay.png')
        subprocess.run([self.replay, '--keys', keys, '--drive', self.drive, option, screen], check=True)
        with open(screen, 'rb') as f:
            return f.read()

    def same_screen(self, script, what, replayed=None):
        """The page after the keys against the replay of the same keys, or
        of the keys `replayed` from the title on."""
        self.page.type(script)
        expected_png = self.replay_screen(replayed or script)
        width, height, expected = png_rgb(expected_png)
        check((width, height) == (640, 200), f'{what}: the replay drew {width} x {height}')
        shown = self.page.canvas_rgb()
        if shown != expected:
            differ = sum(1 for i in range(0, len(shown), 3) if shown[i:i + 3] != expected[i:i + 3])
            kept = os.path.join(tempfile.gettempdir(), 'dotsmith-web-failure')
            os.makedirs(kept, exist_ok=True)
            with open(os.path.join(kept, 'page.png'), 'wb') as f:
                f.write(rgb_png(640, 200, shown))
            with open(os.path.join(kept, 'replay.png'), 'wb') as f:
                f.write(expected_png)
            raise Failure(f'{what}: {differ} pixels differ between the page and the replay '
                          f'(both pictures are in {kept})')
        border = int(dict(png_chunks(expected_png))['tEXt'].split(b'\x00')[1])
        shown_border = self.page.js('return dotsmithPage.border()')
        r, g, b = PALETTE[border]
        check(shown_border == f'rgb({r}, {g}, {b})', f'{what}: the border is {shown_border}, not colour {border}')

    def screens(self):
        cases = [
            ('the title', ''),
            ('the start-up dialog', 'Space Enter "N" Enter'),
            ('help page 1', 'Space Enter "N" Enter Enter'),
            ('help page 3', 'Space Enter "N" Enter Enter PgDn PgDn'),
            ('a drawing with every tool', open(os.path.join(self.source, 'docs/tools-page.keys')).read()),
            ('a lettering line', STARTUP + ' Right*120 Down*80 Alt-T "1" Enter "1" "Dotsmith 3.0, by key!" Esc'),
            ('a character typed as Alt and its code', STARTUP + ' Right*200 Down*60 Alt-T "2" Enter "1" Chr-65 Chr-66 Esc'),
            ('the exit question', STARTUP + ' F6'),
            # The load fails, the error trap asks the names again. (A script
            # is not ended inside a line entry: there the replay's picture,
            # drawn once the run has stopped, has lost the entry's cursor.)
            ('the start-up again after a picture that is not on the drive',
             'Space "NONE" Enter "Y" Enter Enter Enter "N" Enter Enter'),
        ]
        self.fresh_replay_drive()
        for what, script in cases:
            self.page.open()
            self.same_screen(script, what)
            print(f'{what}: the canvas is the replay\'s, pixel for pixel, in the same border')

    def persistence(self):
        """A picture saved on the page outlives a reload, byte for byte, and
        loads back."""
        self.fresh_replay_drive()
        draw = 'Space "ROSE" Enter "N" Enter Enter Esc Alt-E Ctrl-F10 F9 Right*40 Down*20 F4 "0" ' \
               'Right*9 F3 "0" Enter Enter Enter'
        save = ' F2 "N"'
        self.page.open()
        syncs = self.page.js('return dotsmithPage.stats.driveSyncs')
        self.page.type(draw + save)
        self.page.wait_for(f'dotsmithPage.stats.driveSyncs > {syncs}', 'the drive to reach the browser\'s storage')
        self.replay_screen(draw + save)
        with open(os.path.join(self.drive, 'ROSE.PIC'), 'rb') as f:
            saved = f.read()
        self.page.open(fresh_drive=False)
        names = self.page.js('return dotsmithPage.driveNames()')
        check('ROSE.PIC' in names, f'after a reload the drive holds {names}, no ROSE.PIC')
        check(self.page.drive_file('ROSE.PIC') == saved, 'ROSE.PIC after the reload is not the replay\'s file')
        print('a saved picture: still on the drive after a reload, byte for byte the replay\'s')
        load = 'Space "ROSE" Enter "Y" Enter Enter Esc'
        self.same_screen(load, 'the picture loaded back after the reload')
        print('the picture loads back after the reload as the replay loads it')

        # Saved over itself: the old picture goes to the drive's versions
        # folder, copied there (the browser's file system has no hard links).
        again = ' F9 Down*10 F10 "1" F2 "N"'
        syncs = self.page.js('return dotsmithPage.stats.driveSyncs')
        self.page.type(again)
        self.page.wait_for(f'dotsmithPage.stats.driveSyncs > {syncs}', 'the drive to reach the browser\'s storage')
        self.replay_screen(load + again)
        with open(os.path.join(self.drive, 'ROSE.PIC'), 'rb') as f:
            resaved = f.read()
        check(self.page.drive_file('ROSE.PIC') == resaved, 'ROSE.PIC saved again is not the replay\'s file')
        versions = self.page.js("return Module.FS.readdir('/drive/.versions').filter((n) => n.endsWith('.PIC'))")
        check(len(versions) == 1 and self.page.drive_file('.versions/' + versions[0]) == saved,
              f'the versions folder holds {versions}, not the picture saved before')
        print(f'saved again: the replay\'s file, the one before kept as .versions/{versions[0]}')
        return resaved

    def files_in_and_out(self, rose):
        page = self.page
        fixtures = os.path.join(self.source, 'tests/fixtures/convert')
        # A picture file brought in through the button's file chooser.
        chooser = page.driver.find_element(By.ID, 'bring-in-files')
        chooser.send_keys(os.path.join(fixtures, 'blocks-16x5.PIC'))
        page.wait_for('dotsmithPage.driveNames().includes("BLOCKS-1.PIC")', 'the picture to arrive on the drive')
        with open(os.path.join(fixtures, 'blocks-16x5.PIC'), 'rb') as f:
            check(page.drive_file('BLOCKS-1.PIC') == f.read(), 'the picture brought in is not the file')
        print('a .PIC brought in: on the drive as BLOCKS-1.PIC, byte for byte')

        # A PNG dropped on the screen becomes the converter's picture of it.
        photo = os.path.join(fixtures, 'photo-160x120.png')
        page.driver.find_element(By.ID, 'png-method').send_keys('dither')
        with open(photo, 'rb') as f:
            photo_bytes = f.read()
        page.js('''
            const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
            const drop = new DataTransfer();
            drop.items.add(new File([bytes], 'photo-160x120.png', {type: 'image/png'}));
            document.getElementById('screen-area').dispatchEvent(
                new DragEvent('drop', {dataTransfer: drop, bubbles: true, cancelable: true}));
        ''', base64.b64encode(photo_bytes).decode())
        page.wait_for('dotsmithPage.driveNames().includes("PHOTO-16.PIC")', 'the dropped PNG to arrive as a picture')
        converted = os.path.join(self.work, 'PHOTO.PIC')
        subprocess.run([self.convert, '--force', '--dither', photo, converted], check=True)
        with open(converted, 'rb') as f:
            check(page.drive_file('PHOTO-16.PIC') == f.read(),
                  'the dropped PNG is not the picture dotsmith-convert --dither makes of it')
        print('a PNG dropped on the page: the same picture as dotsmith-convert --dither, byte for byte')

        # A 16-bit PNG and a palette PNG of the same photo, dropped alike.
        width, height, rgb = png_rgb(photo_bytes)
        for name, made in (('deep16.png', deep_png(width, height, rgb)), ('palette.png', palette_png(width, height, rgb))):
            path = os.path.join(self.work, name)
            with open(path, 'wb') as f:
                f.write(made)
            page.js('''
                const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
                const drop = new DataTransfer();
                drop.items.add(new File([bytes], arguments[1], {type: 'image/png'}));
                document.getElementById('screen-area').dispatchEvent(
                    new DragEvent('drop', {dataTransfer: drop, bubbles: true, cancelable: true}));
            ''', base64.b64encode(made).decode(), name)
            picture = name.split('.')[0].upper() + '.PIC'
            page.wait_for(f'dotsmithPage.driveNames().includes("{picture}")', f'the dropped {name} to arrive as a picture')
            converted = os.path.join(self.work, picture)
            subprocess.run([self.convert, '--force', '--dither', path, converted], check=True)
            with open(converted, 'rb') as f:
                check(page.drive_file(picture) == f.read(),
                      f'the dropped {name} is not the picture dotsmith-convert --dither makes of it')
            print(f'{name} dropped on the page: the same picture as dotsmith-convert --dither, byte for byte')

        # The saved picture downloaded as PNG, against the converter's PNGs:
        # square pixels by default (its --aspect), the exact 640 x 200 one
        # beside it; once the drive is written, so that its list stands still.
        page.wait_for('dotsmithPage.quiet', 'the drive to be written')
        page.driver.find_element(By.ID, 'drive-toggle').click()
        picture = os.path.join(self.work, 'ROSE.PIC')
        with open(picture, 'wb') as f:
            f.write(rose)
        for label, expected_name, options in [('as PNG', 'ROSE.png', ['--aspect']),
                                              ('exact PNG', 'ROSE-640x200.png', [])]:
            before = set(os.listdir(page.downloads))
            page.driver.find_element(
                By.XPATH, f'//table[@id="drive-files"]//tr[td[1]="ROSE.PIC"]//button[.="{label}"]').click()
            name, png = page.downloaded('.png', before)
            check(name == expected_name, f'the picture downloaded {label} as {name}')
            expected = os.path.join(self.work, expected_name)
            subprocess.run([self.convert, '--force', *options, picture, expected], check=True)
            with open(expected, 'rb') as f:
                same_png_but_compression(png, f.read(), name)
            width, height = struct.unpack('>II', dict(png_chunks(png))['IHDR'][:8])
            print(f'a picture downloaded {label}: {name}, {width} x {height}, dotsmith-convert '
                  f'{" ".join(options + [""])}chunk for chunk (the image data\'s deflate aside)')

        # A file of the drive downloaded as it is.
        before = set(os.listdir(page.downloads))
        page.driver.find_element(
            By.XPATH, '//table[@id="drive-files"]//tr[td[1]="BLOCKS-1.PIC"]//button[.="Download"]').click()
        name, data = page.downloaded('.PIC', before)
        with open(os.path.join(fixtures, 'blocks-16x5.PIC'), 'rb') as f:
            check(data == f.read(), f'{name} downloaded is not the file on the drive')
        print('a file of the drive downloaded: byte for byte')

        # Brought in with "replace same names" over a file of the drive: the
        # file it replaces is kept in the drive's versions, as a save keeps it.
        page.driver.find_element(By.ID, 'replace').click()
        newer = os.path.join(self.work, 'newer', 'BLOCKS-1.PIC')
        os.makedirs(os.path.dirname(newer))
        with open(newer, 'wb') as f:
            f.write(rose)
        page.driver.find_element(By.ID, 'bring-in-files').send_keys(newer)
        page.wait_for('document.getElementById("status").textContent.startsWith("on the drive: BLOCKS-1.PIC")',
                      'the file to replace BLOCKS-1.PIC')
        page.driver.find_element(By.ID, 'replace').click()
        check(page.drive_file('BLOCKS-1.PIC') == rose, 'BLOCKS-1.PIC brought in again was not replaced')
        versions = page.js("return Module.FS.readdir('/drive/.versions').filter((n) => n.startsWith('BLOCKS-1.'))")
        with open(os.path.join(fixtures, 'blocks-16x5.PIC'), 'rb') as f:
            check(len(versions) == 1 and page.drive_file('.versions/' + versions[0]) == f.read(),
                  f'replaced by a file brought in, the versions folder holds {versions}, not the file before')
        page.open(fresh_drive=False)
        check(page.drive_file('.versions/' + versions[0]) == open(os.path.join(fixtures, 'blocks-16x5.PIC'), 'rb').read(),
              'the version kept by the import is gone after a reload')
        print(f'replaced by a file brought in: the one before kept as .versions/{versions[0]}, after a reload too')

        # A help page of the user's own, brought in, wins over the shipped one.
        own = os.path.join(self.work, 'own', 'DSM-1.HLP')
        os.makedirs(os.path.dirname(own))
        shutil.copy(os.path.join(self.source, 'data/DSM-2.HLP'), own)
        page.open()
        page.driver.find_element(By.ID, 'bring-in-files').send_keys(own)
        page.wait_for('dotsmithPage.driveNames().includes("DSM-1.HLP")', 'the help page to arrive on the drive')
        self.fresh_replay_drive()
        shutil.copy(own, self.drive)
        self.same_screen('Space Enter "N" Enter Enter', 'help page 1 of the user\'s own')
        print('a help page brought in is the one the program shows, as on the desktop')

        # Print Screen downloads the screen as the desktop saves it, at 4:3:
        # the replay's --screen-4x3.
        keys = STARTUP + ' Right*30 Down*30 F9 Right*50 F10 "1"'
        page.open()
        page.type(keys)
        before = set(os.listdir(page.downloads))
        for kind in ('rawKeyDown', 'keyUp'):
            page.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': kind, 'code': 'PrintScreen',
                                                                    'key': 'PrintScreen', 'windowsVirtualKeyCode': 44})
        name, png = page.downloaded('.png', before)
        check(name.startswith('dotsmith-'), f'the screen downloaded as {name}')
        self.fresh_replay_drive()
        same_png_but_compression(png, self.replay_screen(keys, '--screen-4x3'), name)
        print(f'Print Screen: {name} downloaded, the replay\'s 4:3 screen chunk for chunk')

    def saved(self, what):
        """Waits until the program has written its save and the page its
        drive, the program asking whether to restart."""
        self.page.wait_for('dotsmithPage.quiet', f'{what} to reach the browser\'s storage')

    def two_tabs(self):
        """Two tabs on one drive: each writes only what it changed, and each
        sees the other's files, so that neither deletes nor overwrites the
        other's without a version."""
        page, driver = self.page, self.page.driver
        page.open()
        earlier = driver.current_window_handle
        page.type('Space "TABB" Enter "N" Enter Enter Esc Right*20 Down*20 F9 Right*40 F10 "1"')
        driver.switch_to.new_window('tab')
        later = driver.current_window_handle
        page.open(fresh_drive=False)
        page.type('Space "TABA" Enter "N" Enter Enter Esc Right*60 Down*60 F9 Down*40 F10 "1" F2 "N" "Y"')
        self.saved('TABA.PIC')
        taba = page.drive_file('TABA.PIC')

        driver.switch_to.window(earlier)
        page.wait_for('dotsmithPage.driveNames().includes("TABA.PIC")', 'the earlier tab to see TABA.PIC')
        page.type('F2 "N" "Y"')
        self.saved('TABB.PIC')
        tabb = page.drive_file('TABB.PIC')
        # And over the other tab's file, which it has in its memory now.
        page.type('F2 "Y" "TABA/" "Y"')
        self.saved('TABA.PIC from the earlier tab')
        check(page.drive_file('TABA.PIC') == tabb, 'the earlier tab did not save its picture as TABA.PIC')

        driver.switch_to.window(later)
        page.wait_for('dotsmithPage.driveFileBase64("TABA.PIC") === arguments[0]'.replace(
            'arguments[0]', repr(base64.b64encode(tabb).decode())), 'the later tab to see the new TABA.PIC')
        page.open(fresh_drive=False)
        names = page.js('return dotsmithPage.driveNames()')
        check('TABA.PIC' in names and 'TABB.PIC' in names, f'after a reload the drive holds {names}')
        check(page.drive_file('TABB.PIC') == tabb and page.drive_file('TABA.PIC') == tabb,
              'after a reload TABA.PIC and TABB.PIC are not what the tabs saved')
        versions = page.js("return Module.FS.readdir('/drive/.versions').filter((n) => n.startsWith('TABA.'))")
        check(len(versions) == 1 and page.drive_file('.versions/' + versions[0]) == taba,
              f'the versions folder holds {versions}, not the later tab\'s TABA.PIC')
        driver.switch_to.window(earlier)
        driver.close()
        driver.switch_to.window(later)
        print('two tabs on one drive: after a reload both tabs\' pictures are there, and the one saved over '
              f'the other tab\'s TABA.PIC kept that as .versions/{versions[0]}')

    def full_storage(self):
        """The browser's storage full at F2: the save fails as on a full
        disk, nothing of the drive is lost, and editing goes on; once there
        is room again, F2 saves."""
        page = self.page
        # What the page writes as it starts on a fresh drive. The quota is
        # set before the page starts, since the browser keeps what it knows
        # of the room left for half a minute after a write.
        page.open(literal=True)
        page.wait_for('dotsmithPage.quiet', 'the page to have started')
        started = page.storage_used()
        draw = 'Space "FULL" Enter "N" Enter Enter Esc Right*30 Down*30 F9 Right*50 Down*20 F10 "1"'
        more = ' F9 Left*20 F10 "1"'
        after = ' Up*10 F9 Right*5 F10 "1"'
        # Room for a first save, but for a second one (with the version of
        # the first) only up to the step named: what the browser counts for
        # each write is its own, so these are what this Chromium counts.
        # The save's flushes before it: its new file, the copy of the old
        # one, that copy renamed into the versions and its folder flushed.
        for room, taken, full_at in [(60000, 0, 'writing the new file'),
                                     (78000, 1, 'copying the old one into the versions'),
                                     (95000, 2, 'renaming that copy'),
                                     (110000, 4, 'renaming the new file over the old')]:
            quota = started + room
            page.open(quota=quota, literal=True)
            try:
                page.type(draw + ' F2 "N" "Y"')
                self.saved('FULL.PIC')
                before = page.drive_file('FULL.PIC')
                counts = 'return [dotsmithPage.stats.driveFlushes, dotsmithPage.stats.driveRefusals]'
                flushes, refusals = page.js(counts)
                page.type(more + ' F2 "N"')
                page.wait_for('dotsmithPage.quiet', 'the page to go on after the failed save')
                what = f'a save into a full storage ({full_at})'
                now = page.js(counts)
                check(now == [flushes + taken, refusals + 1],
                      f'{what}: {now[0] - flushes} of its flushes taken, {now[1] - refusals} refused, '
                      f'not {taken} and 1 (the browser counts its storage otherwise: choose the room anew)')
                status = page.js('return document.getElementById("status").textContent')
                check('storage is full' in status, f'after {what} the page says "{status}"')
                check(page.drive_file('FULL.PIC') == before, f'FULL.PIC changed after {what}')
                names, versions = page.drive_entries()
                left = [n for n in names if n.endswith('.tmp')] + [n for n in versions if n not in ('.', '..')]
                check(not left, f'{what} left {left}')
                # Editing goes on: no restart question took the keys.
                self.fresh_replay_drive()
                self.same_screen(after, f'after {what}', draw + ' F2 "N" "Y"' + more + after)
            finally:
                page.unlimited_storage()
            page.open(fresh_drive=False, literal=True)
            check(page.drive_file('FULL.PIC') == before, f'after {what} and a reload FULL.PIC is not the one saved before')
            names, versions = page.drive_entries()
            left = [n for n in names if n.endswith('.tmp')] + [n for n in versions if n not in ('.', '..')]
            check(not left, f'after {what} and a reload the drive holds {left} besides FULL.PIC')
            print(f'the browser\'s storage full at F2, {full_at} (a quota of {quota} bytes): the page says so, '
                  'editing goes on; after a reload FULL.PIC is the one saved before, no scratch file, no version')

        # With room again, the save goes through after the storage refused one.
        page.open(quota=started + 10000, literal=True)
        try:
            page.type(draw + ' F2 "N"')
            page.wait_for('dotsmithPage.quiet', 'the page to go on after the failed save')
            check(page.js('return dotsmithPage.driveNames()') == [], 'a save into a full storage left a file')
        finally:
            page.unlimited_storage()
        page.type(' F2 "N" "Y"')
        self.saved('FULL.PIC once there is room')
        self.fresh_replay_drive()
        self.replay_screen(draw + ' F2 "N" "Y"')
        with open(os.path.join(self.drive, 'FULL.PIC'), 'rb') as f:
            expected = f.read()
        page.open(fresh_drive=False, literal=True)
        check(page.drive_file('FULL.PIC') == expected, 'FULL.PIC saved once there was room is not the replay\'s')
        print('saved once there is room again: the replay\'s picture, after a reload too')

    def extras(self):
        """The page's extras: a first start that works with Enter, undo,
        the heading's mark, and the drawing kept when the tab goes."""
        page = self.page
        self.fresh_replay_drive()
        page.open()
        check(page.drive_file('DEFAULT.PIC') == BLANK_PICTURE, 'an empty drive got no blank DEFAULT.PIC')
        first = 'Space Enter Enter Enter Enter Esc'
        self.same_screen(first, 'a first start with Enter at every question')
        check(page.js('return document.title') == 'DOTSMITH \u2014 DEFAULT.PIC', 'the title of a blank page')
        print('a first start: Enter, Enter, Enter, Enter, Esc open the blank DEFAULT.PIC')

        drawn = ' F9 Right*60 Down*30 F10 "1" F4 "1" Ctrl-Z Right*9 F10 "1" Ctrl-Z Ctrl-Y'
        page.type(drawn)
        check(page.js('return document.title') == 'DOTSMITH \u2014 DEFAULT.PIC \u2022',
              f'the title with changes not saved: {page.js("return document.title")}')
        expected_screen = self.replay_screen(';! extras\n' + first + drawn)
        check(png_rgb(expected_screen)[2] == page.canvas_rgb(), 'undo and redo: the page is not the replay\'s')
        print('Ctrl-Z and Ctrl-Y: the replay\'s page; the heading marks the changes')

        # The tab closed: the drawing goes to the drive as F2 would save it.
        page.js('window.dispatchEvent(new PageTransitionEvent("pagehide"))')
        kept = page.js("return Module.FS.readdir('/drive/.versions').filter((n) => n.startsWith('UNSAVED.'))")
        check(len(kept) == 1, f'the versions folder holds {kept}, not one kept page')
        self.fresh_replay_drive()
        self.replay_screen(';! extras\n' + first + drawn + ' F2 "N" "N"')
        with open(os.path.join(self.drive, 'DEFAULT.PIC'), 'rb') as f:
            check(page.drive_file('.versions/' + kept[0]) == f.read(), 'the kept page is not what F2 saves')
        print(f'the tab closed: the drawing kept as .versions/{kept[0]}, as F2 would save it')

    def pointer_and_key_bar(self):
        """The mouse on the canvas and the key bar's buttons: the page gets
        what the replay of the same points and keys draws."""
        page = self.page
        self.fresh_replay_drive()
        page.open()
        page.type(STARTUP)
        page.js("document.getElementById('keybar-toggle').click()")
        check(page.js("return !document.getElementById('keybar').hidden"), 'the key bar did not show')

        def button(what):
            page.driver.find_element(By.CSS_SELECTOR, f'#keybar [{what}]').click()
            page.settle()

        def typed(text):
            page.driver.find_element(By.ID, 'keybar-text').send_keys(text)
            page.settle()

        for what in ['data-key="F7"', 'data-char="+"', 'data-key="Esc"', 'data-hold="Alt"']:
            button(what)
        typed('g')  # with Alt held: Alt-G, the dot-by-dot mode
        button('data-hold="Alt"')
        typed('d')
        button('data-char="1"')
        keys = ' F7 "+" Esc Alt-G Alt-D "1"'

        # Page pixels to the centres of their CSS pixels, and back as the
        # program finds them.
        rect = page.js('const r = document.getElementById("screen").getBoundingClientRect();'
                       'return [r.left, r.top, r.width, r.height]')

        def at(x, y):
            return (round(rect[0] + (x + 0.5) * rect[2] / 640), round(rect[1] + (y + 0.5) * rect[3] / 200))

        def pixel(cx, cy):
            return (min(639, int((cx - rect[0]) * 640 / rect[2])), min(199, int((cy - rect[1]) * 200 / rect[3])))

        def drag(points):
            actions = ActionBuilder(page.driver, duration=0)
            actions.pointer_action.move_to_location(*points[0]).pointer_down()
            for p in points[1:]:
                actions.pointer_action.move_to_location(*p)
            actions.pointer_action.pointer_up()
            actions.perform()
            page.settle()

        # A drag in the dot-by-dot mode, the last move past the canvas's
        # right edge; then Esc and a click in the main loop, and one on the
        # border beside the canvas, which is nothing.
        trail = [at(100, 50), at(130, 60), at(130, 90), (round(rect[0] + rect[2] + 20), at(130, 90)[1])]
        drag(trail)
        button('data-key="Esc"')
        click = at(200, 150)
        drag([click])
        drag([(round(rect[0] - 10), click[1])])
        points = [pixel(*p) for p in trail[:3]] + [(639, pixel(*trail[3])[1]), pixel(*click)]
        keys += ''.join(f' Point {x} {y}' for x, y in points[:4]) + ' Esc' + ' Point %d %d' % points[4]
        expected = self.replay_screen(';! extras\n' + STARTUP + keys)
        check(png_rgb(expected)[2] == page.canvas_rgb(), f'the pointer and the key bar: the page is not the replay of{keys}')
        print(f'the pointer and the key bar: the replay\'s page for{keys}')

    def touch_screen(self):
        """A phone: the key bar's keys and a drag on the canvas, by touch,
        give the replay's page for the same keys and points, and the page
        fits the phone's screen upright and on its side, the screen at 4:3
        as large as it goes. DOTSMITH_PHONE_SHOTS names a folder to keep a
        picture of each size in."""
        page = self.page
        cdp = page.driver.execute_cdp_cmd

        def phone(width, height):
            cdp('Emulation.setDeviceMetricsOverride', {'width': width, 'height': height,
                                                       'deviceScaleFactor': 2, 'mobile': True})

        def touch(kind, points):
            cdp('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': [{'x': x, 'y': y} for x, y in points]})

        def tap(selector):
            x, y = page.js('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                           'return [r.left + r.width / 2, r.top + r.height / 2]', selector)
            touch('touchStart', [(x, y)])
            touch('touchEnd', [])
            page.settle()

        def key(name):
            tap(f'#keybar [data-key="{name}"]')

        def typed(text):
            # The device's keyboard, opened by its button on the bar.
            tap('#keybar-keyboard')
            check(page.js('return document.activeElement.id') == 'keybar-text',
                  'the keyboard button did not put the focus where the device keyboard types')
            cdp('Input.insertText', {'text': text})
            page.settle()

        def fits(what):
            """Every element shown lies inside the viewport, the screen at
            4:3 fills its area's width or height but for the border, and
            nothing scrolls."""
            shown = page.js("""
                const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
                const out = [];
                for (const el of document.body.querySelectorAll('*')) {
                  const r = el.getBoundingClientRect();
                  if (!r.width || !r.height || getComputedStyle(el).visibility === 'hidden' ||
                      getComputedStyle(el).opacity === '0') continue;
                  if (r.left < -0.5 || r.top < -0.5 || r.right > w + 0.5 || r.bottom > h + 0.5)
                    out.push(`${el.tagName.toLowerCase()}#${el.id} "${el.textContent.trim().slice(0, 12)}"`);
                }
                const c = document.getElementById('screen').getBoundingClientRect();
                const a = document.getElementById('screen-area').getBoundingClientRect();
                const bar = document.getElementById('keybar').getBoundingClientRect();
                const s = document.scrollingElement;
                return {out, scrolls: s.scrollWidth > w || s.scrollHeight > h, w, h,
                        canvas: [c.width, c.height], area: [a.width, a.height],
                        beside: bar.left >= a.right - 0.5, beneath: bar.top >= a.bottom - 0.5};""")
            check(not shown['out'], f'{what}: outside the viewport: {", ".join(shown["out"])}')
            check(not shown['scrolls'], f'{what}: the page scrolls')
            (cw, ch), (aw, ah) = shown['canvas'], shown['area']
            check(abs(cw / ch - 4 / 3) < 0.01, f'{what}: the screen is {cw} x {ch}, not 4:3')
            # As large as it goes: to the border, 4 % of the area on each side.
            check(abs(cw - 0.92 * aw) < 2 or abs(ch - 0.92 * ah) < 2,
                  f'{what}: the screen is {cw} x {ch} in an area of {aw} x {ah}')
            check(shown['beside'] or shown['beneath'], f'{what}: the key bar is over the screen')
            return shown

        # With neither a touch screen nor any way to hover (a mouse), the
        # page says in one line what DOTSMITH is used with, until a key comes.
        page.open()
        neither = page.js("return matchMedia('(any-hover: none)').matches && !matchMedia('(any-pointer: coarse)').matches")
        note = "const n = document.getElementById('no-keys'); return n.hidden ? 0 : n.getBoundingClientRect().height"
        told = page.js(note)
        check(bool(told) == neither, f'the keyboard line: shown {bool(told)}, with no touch screen and no mouse {neither}')
        check(told < 2 * page.js("return parseFloat(getComputedStyle(document.getElementById('no-keys')).lineHeight)"),
              'the keyboard line takes more than a line')
        page.type('Space')
        check(page.js(note) == 0, 'the keyboard line stayed after a key')
        print(f'the keyboard line: {"shown until the first key" if neither else "not shown"} '
              f'where a touch screen or a mouse is {"missing" if neither else "found"}')

        phone(390, 844)
        cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        try:
            self.fresh_replay_drive()
            page.open()
            check(page.js("return !document.getElementById('keybar').hidden"), 'a phone got no key bar')
            check(page.js("return document.getElementById('no-keys').hidden"),
                  'a touch screen was told it needs a keyboard')
            check(page.js("const e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});"
                          "return !document.getElementById('screen').dispatchEvent(e)"),
                  'a long press on the screen opens a menu')
            for name in ['Space', 'Enter']:
                key(name)
            tap('#keybar [data-char="N"]')
            for name in ['Enter', 'Enter', 'Esc']:
                key(name)
            tap('[data-hold="Ctrl"]')
            key('F10')
            tap('[data-hold="Alt"]')
            typed('h')
            keys = STARTUP + ' Ctrl-F10 Alt-H'
            check(png_rgb(self.replay_screen(';! extras\n' + keys))[2] == page.canvas_rgb(),
                  f'by touch: the page is not the replay of {keys}')
            key('Esc')
            key('F4')
            tap('#keybar [data-char="1"]')
            tap('[data-hold="Alt"]')
            typed('g')
            keys += ' Esc F4 "1" Alt-G'

            # A finger's drag in the dot-by-dot mode, leaving the screen at
            # its foot; then Esc, and a tap on the StatusRow, which is nothing.
            rect = page.js('const r = document.getElementById("screen").getBoundingClientRect();'
                           'return [r.left, r.top, r.width, r.height]')

            def at(x, y):
                return (rect[0] + (x + 0.5) * rect[2] / 640, rect[1] + (y + 0.5) * rect[3] / 200)

            trail = [(100, 50), (130, 60), (130, 90), (150, 199)]
            finger = [at(*p) for p in trail[:3]] + [(at(150, 0)[0], rect[1] + rect[3] + 25)]
            # At a finger's pace: a finger that lifts while it flies is a
            # fling, and the browser takes the next tap as its stop.
            touch('touchStart', finger[:1])
            for p in finger[1:]:
                time.sleep(0.05)
                touch('touchMove', [p])
            time.sleep(0.3)
            touch('touchEnd', [])
            page.settle()
            key('Esc')
            tap_at = at(300, 195)
            touch('touchStart', [tap_at])
            touch('touchEnd', [])
            page.settle()
            keys += ''.join(f' Point {x} {y}' for x, y in trail) + ' Esc'
            check(png_rgb(self.replay_screen(';! extras\n' + keys))[2] == page.canvas_rgb(),
                  f'by touch: the page is not the replay of {keys}')
            print(f'by touch: the replay\'s page for {keys}')

            shots = os.environ.get('DOTSMITH_PHONE_SHOTS')
            for width, height in [(360, 640), (390, 844), (844, 390)]:
                phone(width, height)
                page.wait_for(f'document.documentElement.clientWidth === {width}', f'the page at {width} x {height}')
                # The screen follows its area a frame or more later: until
                # it is inside the area and as large as it goes there.
                page.wait_for('(() => { const c = document.getElementById("screen").getBoundingClientRect(),'
                              ' a = document.getElementById("screen-area").getBoundingClientRect();'
                              ' return c.left >= a.left && c.right <= a.right && c.top >= a.top && c.bottom <= a.bottom'
                              ' && (Math.abs(c.width - 0.92 * a.width) < 2 || Math.abs(c.height - 0.92 * a.height) < 2);'
                              ' })()',
                              f'the screen laid out in its area at {width} x {height}', seconds=5)
                page.settle()
                shown = fits(f'{width} x {height}')
                if shots:
                    picture = cdp('Page.captureScreenshot', {'format': 'png'})['data']
                    with open(os.path.join(shots, f'web-phone-{width}x{height}.png'), 'wb') as f:
                        f.write(base64.b64decode(picture))
                place = 'beside' if shown['beside'] else 'beneath'
                print(f'{width} x {height}: all in view, the screen {shown["canvas"][0]:.0f} x '
                      f'{shown["canvas"][1]:.0f}, the key bar {place} it')
        finally:
            cdp('Emulation.setTouchEmulationEnabled', {'enabled': False})
            cdp('Emulation.clearDeviceMetricsOverride', {})

    def first_load(self, web_dir):
        size = sum(os.path.getsize(os.path.join(web_dir, n)) for n in ('dotsmith.wasm', 'dotsmith.js'))
        print(f'dotsmith.wasm + dotsmith.js: {size} bytes')
        check(size < 1.5e6, f'dotsmith.wasm + dotsmith.js are {size} bytes, over 1.5 MB')
        self.page.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
        self.page.open()
        shown = self.page.js('return dotsmithPage.stats.firstFrameMs')
        print(f'title drawn {shown:.0f} ms after the page began loading, nothing cached')

    def idle_and_keys(self):
        page = self.page
        page.open()
        page.type(STARTUP)
        page.js('dotsmithPage.stats.measureKeyFrames = true')
        page.type('Right*20 Down*10 F9 Right*30 F10 "1" Alt-C Left*5 F8')
        drawn = page.js('return [dotsmithPage.stats.keysDrawnNextFrame, dotsmithPage.stats.keysDrawnLater]')
        print(f'keys drawn in the next animation frame: {drawn[0]}, later: {drawn[1]}')
        page.js('dotsmithPage.stats.measureKeyFrames = false')

        # Idle: nothing of the page's runs between events, and no script at
        # all, once the sound device has gone to rest.
        page.wait_for('dotsmithPage.quiet', 'the page to have nothing left to do')
        page.driver.execute_cdp_cmd('Performance.enable', {})
        metric = lambda: {m['name']: m['value'] for m in page.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}
        before_stats = page.js('return {...dotsmithPage.stats}')
        before = metric()
        time.sleep(5)
        after = metric()
        after_stats = page.js('return {...dotsmithPage.stats}')
        entries = after_stats['moduleEntries'] - before_stats['moduleEntries']
        callbacks = after_stats['callbacks'] - before_stats['callbacks']
        script_ms = (after['ScriptDuration'] - before['ScriptDuration']) * 1000
        print(f'5 s idle: {entries} calls into the module, {callbacks} timer or frame callbacks, '
              f'{script_ms:.2f} ms of script run by the page')
        check(entries == 0 and callbacks == 0, 'the page ran while idle')


def same_numbers(native, web):
    """The number texts and numbers of the web build (its C++ library has no
    floating-point charconv) against the native build's, line for line."""
    expected = subprocess.run([native], check=True, capture_output=True, text=True).stdout.splitlines()
    got = subprocess.run(['node', web], check=True, capture_output=True, text=True).stdout.splitlines()
    check(len(got) == len(expected), f'the web build wrote {len(got)} number lines, the native {len(expected)}')
    for a, b in zip(got, expected):
        check(a == b, f'numbers: the web build gives "{a}", the native build "{b}"')
    print(f'numbers: the web build prints and reads all {len(expected)} cases as the native build does')


def serve(source, folder, work):
    """The page served by scripts/serve_web.py on a free port: its process
    and the page's address."""
    port_file = os.path.join(work, 'port')
    server = subprocess.Popen([sys.executable, os.path.join(source, 'scripts/serve_web.py'), folder,
                               '--port', '0', '--port-file', port_file], stdout=subprocess.DEVNULL)
    end = time.monotonic() + 20
    while not (os.path.exists(port_file) and open(port_file).read().endswith('\n')):
        check(server.poll() is None and time.monotonic() < end, 'the page\'s server did not start')
        time.sleep(0.05)
    return server, f'http://127.0.0.1:{open(port_file).read().strip()}/'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--web-build', required=True, help='the emscripten build folder (build-web)')
    parser.add_argument('--replay', required=True)
    parser.add_argument('--convert', required=True)
    parser.add_argument('--number-check', required=True, help='the native dotsmith-number-check')
    parser.add_argument('--source', required=True, help='the source tree')
    parser.add_argument('--shot', help='only save a screenshot of the page with a drawing here')
    a = parser.parse_args()
    a.source = os.path.abspath(a.source)
    web_dir = os.path.join(a.web_build, 'web')
    for tool in (CHROMIUM, CHROMEDRIVER, shutil.which('node') or 'node'):
        if not os.access(tool, os.X_OK):
            print(f'skipped: {tool} is not installed')
            return SKIP
    if not os.path.exists(os.path.join(web_dir, 'dotsmith.wasm')):
        print(f'skipped: no web page built in {web_dir} (scripts/build-web.sh)')
        return SKIP
    work = tempfile.mkdtemp(prefix='dotsmith-web-test-')
    downloads = os.path.join(work, 'downloads')
    os.makedirs(downloads)
    server = page = None
    try:
        server, url = serve(a.source, web_dir, work)
        page = Page(url, downloads)
        if a.shot:
            page.open()
            page.type(open(os.path.join(a.source, 'docs/tools-page.keys')).read())
            page.driver.save_screenshot(a.shot)
            return 0
        same_numbers(a.number_check, os.path.join(a.web_build, 'dotsmith-number-check.js'))
        checks = Checks(page, a.replay, a.convert, a.source, work)
        checks.first_load(web_dir)
        checks.screens()
        rose = checks.persistence()
        checks.files_in_and_out(rose)
        checks.two_tabs()
        checks.full_storage()
        checks.extras()
        checks.pointer_and_key_bar()
        checks.touch_screen()
        checks.idle_and_keys()
    except Failure as e:
        print(f'FAIL: {e}')
        return 1
    except WebDriverException as e:
        print(f'FAIL: the browser: {e.msg}')
        return 1
    finally:
        if page:
            page.close()
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
