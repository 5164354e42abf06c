"""Small drawing helpers shared by the sheet generators (PIL, supersampled shapes)."""
from PIL import Image, ImageDraw, ImageFilter, ImageFont

MAGENTA = (255, 0, 255, 255)
SS = 4  # shapes are drawn this many times larger and scaled down for smooth edges

FONT_DIR = "/usr/share/fonts/truetype/liberation2/"
BOLD = FONT_DIR + "LiberationSans-Bold.ttf"
REGULAR = FONT_DIR + "LiberationSans-Regular.ttf"


def font(size, bold=True):
    return ImageFont.truetype(BOLD if bold else REGULAR, size)


def layer(w, h):
    """A transparent canvas of w x h drawn at SS times the size."""
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def shrink(img):
    return img.resize((img.width // SS, img.height // SS), Image.BOX)


def rrect(draw, box, radius, fill, outline=None, width=0):
    """Rounded rectangle given in final pixels on an SS-sized canvas."""
    x0, y0, x1, y1 = box
    draw.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius * SS,
                           fill=fill, outline=outline, width=width * SS)


def ellipse(draw, box, fill, outline=None, width=0):
    x0, y0, x1, y1 = box
    draw.ellipse([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=fill,
                 outline=outline, width=int(width * SS))


def vgradient(w, h, top, bottom):
    """An opaque vertical gradient image w x h from colour top to colour bottom."""
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom)) + (255,)
        for x in range(w):
            px[x, y] = c
    return img


def masked(fill_img, mask_img):
    """fill_img cut out by the alpha of mask_img (same size)."""
    out = fill_img.copy()
    out.putalpha(mask_img.getchannel("A"))
    return out


def text_centered(draw, cx, cy, text, fnt, fill, stroke=0, stroke_fill=None):
    draw.text((cx, cy), text, font=fnt, fill=fill, anchor="mm",
              stroke_width=stroke, stroke_fill=stroke_fill)


def soft_shadow(img, radius, offset, alpha=120):
    """A blurred dark copy of img's shape, shifted by offset, same size as img."""
    a = img.getchannel("A").point(lambda v: v * alpha // 255)
    sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
    sh.putalpha(a)
    sh = sh.filter(ImageFilter.GaussianBlur(radius))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(sh, offset)
    return out


def finish_magenta(img):
    """Fully transparent pixels become opaque magenta, the game's mask colour."""
    img = img.copy()
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if px[x, y][3] == 0:
                px[x, y] = MAGENTA
    return img
